# Run by CTest in script mode: validates the desktop files and the metainfo as
# they stand in the source tree, then installs the build into a scratch DESTDIR
# and checks what landed where.

set(data ${SOURCE_DIR}/data)
set(failures "")

function(run_checked what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # desktop-file-validate says nothing when a file is clean; hints count as faults.
  if(NOT rc EQUAL 0 OR (what STREQUAL "desktop-file-validate" AND NOT "${out}${err}" STREQUAL ""))
    message(SEND_ERROR "${what} failed (${rc}):\n${out}${err}")
  endif()
endfunction()

run_checked(desktop-file-validate ${DESKTOP_FILE_VALIDATE} ${data}/folivo.desktop ${data}/yomano.desktop)
run_checked(appstreamcli ${APPSTREAMCLI} validate --no-net
            ${data}/io.folivo.Folivo.metainfo.xml ${data}/io.folivo.Yomano.metainfo.xml)
run_checked(xmllint ${XMLLINT} --noout ${data}/io.folivo.Folivo.mime.xml)
# The manual pages as man formats them, warnings counted as faults.
foreach(program folivo folcopy yomano typomat)
  execute_process(COMMAND ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${data}/man/${program}.1
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(SEND_ERROR "man/${program}.1 (${rc}):\n${err}")
  endif()
endforeach()

# The newest release in the metainfo is the version the build says it is.
foreach(file io.folivo.Folivo.metainfo.xml io.folivo.Yomano.metainfo.xml)
  file(READ ${data}/${file} text)
  string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${text}")
  if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(SEND_ERROR "${file}: newest release is \"${CMAKE_MATCH_1}\", the project is ${VERSION}")
  endif()
endforeach()

# Install with prefix /usr into a fresh scratch folder.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${SCRATCH}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}${err}")
endif()

set(root ${SCRATCH}/usr)
foreach(program folivo folcopy yomano typomat)
  if(NOT EXISTS ${root}/bin/${program} OR IS_DIRECTORY ${root}/bin/${program})
    message(SEND_ERROR "not installed: bin/${program}")
  else()
    execute_process(COMMAND test -x ${root}/bin/${program} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(SEND_ERROR "not executable: bin/${program}")
    endif()
  endif()
  if(NOT EXISTS ${root}/share/icons/hicolor/scalable/apps/${program}.svg)
    message(SEND_ERROR "no icon: share/icons/hicolor/scalable/apps/${program}.svg")
  endif()
  if(NOT EXISTS ${root}/share/man/man1/${program}.1.gz)
    message(SEND_ERROR "no manual page: share/man/man1/${program}.1.gz")
  endif()
endforeach()

# The manual, the German translation and Debian's files, where the program and
# the package look for them.
foreach(file share/folivo/help/Folivo-en.html share/folivo/help/Folivo.html
             share/folivo/translations/folivo_de.qm share/doc/folivo/copyright share/doc/folivo/changelog.gz)
  if(NOT EXISTS ${root}/${file})
    message(SEND_ERROR "not installed: ${file}")
  endif()
endforeach()

# The installed folivo answers from a terminal without a display.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        ${root}/bin/folivo --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Folivo ${VERSION}\n")
  message(SEND_ERROR "installed folivo --version (${rc}): ${out}${err}")
endif()

# The stack type is installed, and the menu entry offers Folivo for it.
set(mime ${root}/share/mime/packages/io.folivo.Folivo.xml)
if(NOT EXISTS ${mime})
  message(SEND_ERROR "not installed: share/mime/packages/io.folivo.Folivo.xml")
else()
  file(READ ${mime} text)
  if(NOT text MATCHES "<mime-type type=\"application/x-folivo-stack\">" OR NOT text MATCHES "<glob pattern=\"\\*\\.fvs\"/>")
    message(SEND_ERROR "io.folivo.Folivo.xml does not define application/x-folivo-stack for *.fvs")
  endif()
  file(STRINGS ${root}/share/applications/folivo.desktop types REGEX "^MimeType=")
  if(NOT types MATCHES "^MimeType=(.*[;\\])?application/x-folivo-stack")
    message(SEND_ERROR "folivo.desktop does not open application/x-folivo-stack (${types})")
  endif()
  # The shared MIME database takes the file and knows the type afterwards.
  file(MAKE_DIRECTORY ${SCRATCH}/mime/packages)
  file(COPY ${mime} DESTINATION ${SCRATCH}/mime/packages)
  execute_process(COMMAND ${UPDATE_MIME_DATABASE} ${SCRATCH}/mime RESULT_VARIABLE rc ERROR_VARIABLE err)
  file(STRINGS ${SCRATCH}/mime/globs2 globs REGEX "application/x-folivo-stack:\\*\\.fvs")
  if(NOT rc EQUAL 0 OR globs STREQUAL "")
    message(SEND_ERROR "update-mime-database did not take the stack type (${rc}): ${err}")
  endif()
endif()

# Each menu entry names a program and an icon that were installed, and its
# metainfo launches it.
foreach(entry folivo:io.folivo.Folivo yomano:io.folivo.Yomano)
  string(REPLACE ":" ";" pair ${entry})
  list(GET pair 0 name)
  list(GET pair 1 id)
  set(desktop ${root}/share/applications/${name}.desktop)
  set(metainfo ${root}/share/metainfo/${id}.metainfo.xml)
  if(NOT EXISTS ${desktop})
    message(SEND_ERROR "not installed: share/applications/${name}.desktop")
    continue()
  endif()
  if(NOT EXISTS ${metainfo})
    message(SEND_ERROR "not installed: share/metainfo/${id}.metainfo.xml")
    continue()
  endif()
  file(STRINGS ${desktop} exec REGEX "^Exec=")
  file(STRINGS ${desktop} icon REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec}")
  string(REGEX REPLACE "^Icon=" "" icon "${icon}")
  if(NOT EXISTS ${root}/bin/${exec})
    message(SEND_ERROR "${name}.desktop starts \"${exec}\", which is not in bin/")
  endif()
  if(NOT EXISTS ${root}/share/icons/hicolor/scalable/apps/${icon}.svg)
    message(SEND_ERROR "${name}.desktop shows icon \"${icon}\", which is not installed")
  endif()
  file(READ ${metainfo} text)
  if(NOT text MATCHES "<launchable type=\"desktop-id\">${name}.desktop</launchable>")
    message(SEND_ERROR "${id}.metainfo.xml does not launch ${name}.desktop")
  endif()
endforeach()

# The installed tree as a software centre reads it.
run_checked(appstreamcli ${APPSTREAMCLI} validate-tree --no-net ${SCRATCH})
run_checked(desktop-file-validate ${DESKTOP_FILE_VALIDATE} ${root}/share/applications/folivo.desktop
            ${root}/share/applications/yomano.desktop)

file(REMOVE_RECURSE ${SCRATCH})
