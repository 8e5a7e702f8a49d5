# The German texts: lrelease compiles translations/folivo_de.ts into
# folivo_de.qm, which is put where the program looks for it (share/folivo/
# translations/ beside bin/, in the build tree beside src/app/ too) and
# installed there. `cmake --build build --target update_translations` runs
# lupdate over src/ to bring new texts into the .ts file.
find_program(LRELEASE lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin REQUIRED)
find_program(LUPDATE lupdate HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin REQUIRED)

set(FOLIVO_TRANSLATIONS_BUILD ${PROJECT_BINARY_DIR}/src/share/folivo/translations)
set(ts ${PROJECT_SOURCE_DIR}/translations/folivo_de.ts)
set(qm ${FOLIVO_TRANSLATIONS_BUILD}/folivo_de.qm)
add_custom_command(OUTPUT ${qm}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${FOLIVO_TRANSLATIONS_BUILD}
                   COMMAND ${LRELEASE} -silent ${ts} -qm ${qm}
                   DEPENDS ${ts}
                   COMMENT "Compiling the German translation")
add_custom_target(translations ALL DEPENDS ${qm})
install(FILES ${qm} DESTINATION ${CMAKE_INSTALL_DATADIR}/folivo/translations)

add_custom_target(update_translations
                  COMMAND ${LUPDATE} -silent -locations none -no-obsolete -source-language en -target-language de
                          ${PROJECT_SOURCE_DIR}/src -ts ${ts}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  COMMENT "Bringing the program's texts into translations/folivo_de.ts")
