# Outside libraries of each layer. Only the platform layer sees SDL, GL and SQLite.
if(TARGET dl_platform)
    get_target_property(_type dl_platform TYPE)
    if(_type STREQUAL "INTERFACE_LIBRARY")
        set(_scope INTERFACE)
    else()
        set(_scope PUBLIC)
        target_link_libraries(dl_platform PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::SDL2_TTF
                                                  PkgConfig::GLES2 PkgConfig::SQLITE3 PkgConfig::STB)
        target_include_directories(dl_platform PRIVATE ${STB_INCLUDE_DIR})
    endif()
    target_link_libraries(dl_platform ${_scope} nlohmann_json::nlohmann_json pugixml::pugixml glm::glm fmt::fmt)
endif()
