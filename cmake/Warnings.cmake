# Warning flags, assertions and sanitizers shared by every target of the project.
add_library(tarvoss_warnings INTERFACE)
target_compile_options(tarvoss_warnings INTERFACE -Wall -Wextra)
if(TARVOSS_WERROR)
  target_compile_options(tarvoss_warnings INTERFACE -Werror)
endif()
# Bounds-checked standard containers in debug and test builds.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR TARVOSS_TESTS)
  target_compile_definitions(tarvoss_warnings INTERFACE _GLIBCXX_ASSERTIONS)
endif()
# Fuzz builds measure the coverage of the whole game, not only of the fuzz targets.
if(TARVOSS_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(TARVOSS_SANITIZE)
  set(TARVOSS_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  add_compile_options(${TARVOSS_SANITIZER_FLAGS})
  add_link_options(${TARVOSS_SANITIZER_FLAGS})
endif()
