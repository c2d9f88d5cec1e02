foreach(package SDL2 SDL2_ttf OpenAL meshoptimizer glm nlohmann_json fmt CLI11 PkgConfig)
  find_package(${package} REQUIRED)
endforeach()

# Bullet's own CMake file is broken on Debian 12, and Recast has none.
foreach(module bullet epoxy cairo stb)
  pkg_check_modules(${module} REQUIRED IMPORTED_TARGET ${module})
endforeach()
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What only platform/ may see. Only paths and libraries are taken over: a package's own compiler
# flags would make the shared precompiled header unusable.
add_library(device_libraries INTERFACE)
target_include_directories(device_libraries SYSTEM INTERFACE
  ${RECAST_INCLUDE_DIR} ${bullet_INCLUDE_DIRS} ${cairo_INCLUDE_DIRS} ${stb_INCLUDE_DIRS})
target_link_libraries(device_libraries INTERFACE
  SDL2::SDL2 SDL2_ttf::SDL2_ttf OpenAL::OpenAL meshoptimizer::meshoptimizer
  ${bullet_LINK_LIBRARIES} ${epoxy_LINK_LIBRARIES} ${cairo_LINK_LIBRARIES} ${stb_LINK_LIBRARIES}
  Recast Detour DetourCrowd)

# What every file sees.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE glm::glm fmt::fmt)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
