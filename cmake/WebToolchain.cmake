# The browser build: Debian's emscripten, with the host's header-only libraries.
#
# Emscripten looks for packages inside its own system root only, and putting /usr/include on the
# include path would let the host's C library shadow emscripten's. So the three header-only
# libraries the game uses are linked into a folder of their own and named as the targets the
# desktop build finds.
set(BH_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${BH_HOST_HEADERS})
foreach(library nlohmann glm stb)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "the web build needs /usr/include/${library}: run scripts/setup")
  endif()
  if(NOT EXISTS ${BH_HOST_HEADERS}/${library})
    file(CREATE_LINK /usr/include/${library} ${BH_HOST_HEADERS}/${library} SYMBOLIC)
  endif()
endforeach()
add_library(bh_host_headers INTERFACE)
target_include_directories(bh_host_headers SYSTEM INTERFACE ${BH_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS bh_host_headers)
add_library(glm::glm ALIAS bh_host_headers)
# Without cross-origin isolation a page has no shared memory, so the module is built without
# threads and the job system runs every loop on the calling thread.
add_library(Threads::Threads INTERFACE IMPORTED)

# Emscripten's linker runs its JavaScript optimiser under node with Debian's acorn, which a node
# not from Debian does not look for where Debian keeps it.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The game reports bad data with exceptions and catches them where it recovers.
add_compile_options(-fexceptions)
# Its libc++ has coroutines only in std::experimental, which clang 14 warns of at every use;
# engine/core/Coroutine.h is the one place that names them.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
