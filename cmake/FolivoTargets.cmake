# Helpers that give every folder of src/ the same shape:
#   folivo_logic(<name> LINK ...)    - the .cpp files of the folder, a static library
#                                      that links QtCore only (plus the logic libraries
#                                      it names), with QT_NO_CAST_FROM_ASCII
#   folivo_ui(<name> LINK ...)       - the windows and widgets of the folder's ui/
#                                      subfolder (every file but the controllers), a
#                                      static library that may link QtWidgets but not
#                                      the workbench
#   folivo_commands(<name> LINK ...) - the controllers of the folder's ui/ subfolder
#                                      (files named *Commands*), a static library that
#                                      links the workbench and the controllers below it
# The link lines are the proof of the layers: a logic file that needs a widget
# header does not compile in its target, and a window that needs the workbench
# does not link.

function(folivo_logic name)
  cmake_parse_arguments(A "" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    # a folder whose first file comes with a later change
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE Qt6::Core ${A_LINK})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Core ${A_LINK})
  target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
endfunction()

function(folivo_ui name)
  cmake_parse_arguments(A "WITH_COMMANDS" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT A_WITH_COMMANDS)
    list(FILTER sources EXCLUDE REGEX "/ui/[^/]*Commands[^/]*$")
  endif()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE Qt6::Widgets ${A_LINK})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${A_LINK})
endfunction()

function(folivo_commands name)
  cmake_parse_arguments(A "" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*Commands*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*Commands*.h)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE workbench ${A_LINK})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC workbench ${A_LINK})
endfunction()

# One GoogleTest executable per test folder, run by CTest with the offscreen
# platform and a private runtime folder, so that no test needs a display.
function(folivo_test name)
  cmake_parse_arguments(A "XVFB" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_link_libraries(${name} PRIVATE ${A_LINK} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${name} PRIVATE FOLIVO_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  if(A_XVFB)
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" RUN_SERIAL TRUE)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
