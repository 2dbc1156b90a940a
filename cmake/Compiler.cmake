if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC below 13 destroys temporaries in a co_await expression twice. Use Clang or a newer GCC.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)

# The same seed must give the same run on every processor, so multiplies and adds are never fused.
add_compile_options(-ffp-contract=off)

if(HONEYRILL_SANITIZERS)
    add_compile_options(-fsanitize=${HONEYRILL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${HONEYRILL_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
