# FOLIVO_SANITIZE: every target built and linked with AddressSanitizer and
# UndefinedBehaviorSanitizer (scripts/build-sanitized, build folder build-san/).
# An undefined-behaviour report stops the program, so that a test fails on it.
# The vptr check is left out: it needs the type information of Qt's own classes,
# which are not built with it.
#
# FOLIVO_FUZZ: the libFuzzer harnesses of fuzz/ with clang (scripts/fuzz, build
# folder build-fuzz/); the code under test is instrumented for coverage and both
# sanitizers.
option(FOLIVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FOLIVO_FUZZ "Build the libFuzzer harnesses (clang)" OFF)

set(FOLIVO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)

if(FOLIVO_SANITIZE)
  add_compile_options(${FOLIVO_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

if(FOLIVO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "FOLIVO_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link ${FOLIVO_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()
