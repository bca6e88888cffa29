# Header-only libraries from Debian (libcli11-dev, nlohmann-json3-dev; tools/setup.sh). Their
# folders are linked into the build tree so that the Windows builds can include them without
# putting the host's /usr/include, with its C library headers, on the cross compiler's path.
set(ZUMORA_THIRD_PARTY_INCLUDE ${CMAKE_BINARY_DIR}/third_party/include)
foreach(dir CLI nlohmann)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run tools/setup.sh (libcli11-dev, nlohmann-json3-dev)")
  endif()
  file(MAKE_DIRECTORY ${ZUMORA_THIRD_PARTY_INCLUDE})
  file(CREATE_LINK /usr/include/${dir} ${ZUMORA_THIRD_PARTY_INCLUDE}/${dir} SYMBOLIC)
endforeach()
add_library(zumora_third_party_headers INTERFACE)
target_include_directories(zumora_third_party_headers SYSTEM INTERFACE ${ZUMORA_THIRD_PARTY_INCLUDE})
