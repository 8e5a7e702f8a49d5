# The Debian package of the four programs, built by scripts/package with CPack.
# Its dependencies come from dpkg-shlibdeps; what the programs use without
# linking it (the dictionaries, Qt's own German texts, a browser opener) is
# recommended.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME folivo)
set(CPACK_PACKAGE_VENDOR "The Folivo developers")
set(CPACK_PACKAGE_CONTACT "The Folivo developers <developers@folivo.io>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "note manager and free-form text database")
# CPack puts the summary first and indents every line of this text itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Folivo keeps one user's notes in plain text stacks: each stack is one file
and every line of it is one note, whose first line is its title. It offers
search with AND terms in one stack and across all stacks, filters, tags,
bookmarks and alarms, templates, replace in many notes, links to files and
web addresses, year calendars with Hebrew dates and daily backups.

The package also holds folcopy (copies the files of Folivo's batch list),
yomano (the Hebrew date of a day) and typomat (types keys into a window).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://folivo.io/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-en-us, hunspell-de-de, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

include(CPack)
