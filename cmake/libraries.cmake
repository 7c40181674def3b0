find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(meshoptimizer REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
  sdl2 glesv2 egl bullet pangocairo pangoft2 fontconfig openal sqlite3 libpng libjpeg libturbojpeg tomlplusplus libcurl
  libenet)
# The video libraries are opened when a video first plays; only their headers are needed here.
pkg_check_modules(video REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)

add_library(brelon-libraries INTERFACE)
target_link_libraries(brelon-libraries INTERFACE
  PkgConfig::system spdlog::spdlog meshoptimizer::meshoptimizer Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(brelon-libraries INTERFACE $<TARGET_PROPERTY:PkgConfig::video,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_options(brelon-libraries INTERFACE $<TARGET_PROPERTY:PkgConfig::video,INTERFACE_COMPILE_OPTIONS>)
# msgpack-cxx is header-only; it is used without Boost.
target_compile_definitions(brelon-libraries INTERFACE MSGPACK_NO_BOOST)
