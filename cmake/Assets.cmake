# Programs look for their assets in ../share/xianyun, seen from their own folder. In a build tree that is
# a link to assets/.

set(XIANYUN_ASSETS ${PROJECT_SOURCE_DIR}/assets)
xianyun_link_folder(${XIANYUN_ASSETS} ${PROJECT_BINARY_DIR}/share/xianyun)
install(DIRECTORY ${XIANYUN_ASSETS}/ DESTINATION share/xianyun
    PATTERN SensitiveWords.txt EXCLUDE PATTERN Scenes EXCLUDE PATTERN test.json EXCLUDE)
# The templates of the demonstration scenes, and the text that one of them reads.
install(DIRECTORY ${XIANYUN_ASSETS}/Scenes DESTINATION share/xianyun COMPONENT demos EXCLUDE_FROM_ALL)
install(FILES ${XIANYUN_ASSETS}/test.json DESTINATION share/xianyun COMPONENT demos EXCLUDE_FROM_ALL)

# The forbidden words are edited as plain text and shipped sealed with the save cipher.
find_program(OPENSSL_PROGRAM openssl REQUIRED)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${XIANYUN_ASSETS}/Settings.json)
file(READ ${XIANYUN_ASSETS}/Settings.json settings)
string(JSON key GET "${settings}" SaveKey)
string(JSON iv GET "${settings}" SaveIv)
set(words ${XIANYUN_ASSETS}/Common/SensitiveWords)
add_custom_command(OUTPUT ${words}.bytes
    COMMAND ${OPENSSL_PROGRAM} enc -aes-256-cbc -K ${key} -iv ${iv} -in ${words}.txt -out ${words}.bytes
    DEPENDS ${words}.txt ${XIANYUN_ASSETS}/Settings.json
    COMMENT "Sealing the forbidden-word list")
add_custom_target(assets ALL DEPENDS ${words}.bytes)
