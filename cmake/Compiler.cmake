if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Trovelle needs clang 19 or later: g++ 12 destroys temporaries in a co_await twice. "
                        "Use ./play, or cmake --preset default.")
endif()

option(TROVELLE_SANITIZE "Build with ASan and UBSan" OFF)
# Frames are spent in the engine. Game rules run rarely and change often, so they favour build speed.
set(TROVELLE_GAME_OPTIMISATION -O0 CACHE STRING "Optimisation of the game's own code")
set(TROVELLE_ENGINE_OPTIMISATION -O2)

set(common_flags -std=c++20 -pthread -gline-tables-only -gdwarf-4 -fdebug-compilation-dir=. -D_GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold -pthread)
if(TROVELLE_SANITIZE)
    list(APPEND common_flags -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
    set(TROVELLE_ENGINE_OPTIMISATION -O0)
endif()
add_compile_options(${common_flags} -Wall -Wextra -Werror -Wnon-virtual-dtor -Wno-missing-field-initializers
                    -Wno-missing-designated-field-initializers -ferror-limit=8)
# Paths in __FILE__ and the line tables start at the checkout, so that a failure names the file in the checkout that
# runs it, even when the compiler cache hands it an object that another checkout compiled.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
# The standard library's own std::stable_sort trips this warning.
add_compile_options(-Wno-deprecated-declarations)

set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_INODECACHE=1 CCACHE_MAXSIZE=15G
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

# A precompiled header records its own path. Kept in the build folder it would differ in every checkout and
# defeat the compiler cache, so it lives in the user's cache under a name made from all that it depends on.
function(precompile header flags result)
    file(READ ${PROJECT_SOURCE_DIR}/src/Precompiled.hpp text)
    if(NOT header STREQUAL "src/Precompiled.hpp")
        file(READ ${PROJECT_SOURCE_DIR}/${header} more)
        string(APPEND text "${more}")
    endif()
    execute_process(OUTPUT_VARIABLE versions COMMAND dpkg-query -W clang-19 libc6-dev linux-libc-dev
                    libstdc++-12-dev libfmt-dev libglm-dev libgtest-dev libgmock-dev)
    string(MD5 key "${text}${flags}${versions}${CMAKE_CXX_COMPILER}")

    set(cache "$ENV{XDG_CACHE_HOME}")
    if(NOT cache AND DEFINED ENV{HOME})
        set(cache "$ENV{HOME}/.cache")
    elseif(NOT cache)
        set(cache ${PROJECT_BINARY_DIR})
    endif()
    set(stem ${cache}/trovelle/${key}/Precompiled)
    file(LOCK ${stem}.lock GUARD FUNCTION)
    if(NOT EXISTS ${stem}.pch)
        file(WRITE ${stem}.hpp "${text}")
        execute_process(COMMAND_ERROR_IS_FATAL ANY COMMAND ${CMAKE_CXX_COMPILER} ${flags} -x c++-header
                        -fpch-instantiate-templates -Xclang -fno-pch-timestamp ${stem}.hpp -o ${stem}.pch)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header} ${stem}.pch)
    set(${result} ${stem}.pch PARENT_SCOPE)
endfunction()

function(compile_with target optimisation header)
    precompile(${header} "${common_flags};${optimisation}" precompiled)
    target_compile_options(${target} PRIVATE ${optimisation} "SHELL:-include-pch ${precompiled}")
endfunction()
