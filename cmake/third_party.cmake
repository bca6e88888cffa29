# Header-only libraries from Debian (libcli11-dev, nlohmann-json3-dev, libtomlplusplus-dev;
# tools/setup.sh). Their
# folders are linked into the build tree so that the Windows builds can include them without
# putting the host's /usr/include, with its C library headers, on the cross compiler's path.
set(ZUMORA_THIRD_PARTY_INCLUDE ${CMAKE_BINARY_DIR}/third_party/include)
foreach(dir CLI nlohmann toml++)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run tools/setup.sh (libcli11-dev, nlohmann-json3-dev, libtomlplusplus-dev)")
  endif()
  file(MAKE_DIRECTORY ${ZUMORA_THIRD_PARTY_INCLUDE})
  file(CREATE_LINK /usr/include/${dir} ${ZUMORA_THIRD_PARTY_INCLUDE}/${dir} SYMBOLIC)
endforeach()
add_library(zumora_third_party_headers INTERFACE)
target_include_directories(zumora_third_party_headers SYSTEM INTERFACE ${ZUMORA_THIRD_PARTY_INCLUDE})

# muParser, the catalogue's expression evaluator: Debian's source package (tools/setup.sh puts
# it in /usr/local/src/zumora), compiled into every build as a static library.
set(ZUMORA_MUPARSER_DIR /usr/local/src/zumora/muparser-2.3.3 CACHE PATH "muParser's source")
if(NOT EXISTS ${ZUMORA_MUPARSER_DIR}/src/muParser.cpp)
  message(FATAL_ERROR "${ZUMORA_MUPARSER_DIR} is missing: run tools/setup.sh (muParser's source)")
endif()
add_library(zumora_muparser STATIC
  ${ZUMORA_MUPARSER_DIR}/src/muParser.cpp
  ${ZUMORA_MUPARSER_DIR}/src/muParserBase.cpp
  ${ZUMORA_MUPARSER_DIR}/src/muParserBytecode.cpp
  ${ZUMORA_MUPARSER_DIR}/src/muParserCallback.cpp
  ${ZUMORA_MUPARSER_DIR}/src/muParserError.cpp
  ${ZUMORA_MUPARSER_DIR}/src/muParserTokenReader.cpp)
target_include_directories(zumora_muparser SYSTEM PUBLIC ${ZUMORA_MUPARSER_DIR}/include)
target_compile_definitions(zumora_muparser PUBLIC MUPARSER_STATIC)
# Its own code, not ours: compiled as its authors do, without our warnings or code page.
target_compile_options(zumora_muparser PRIVATE -w -fexec-charset=UTF-8)
