# Compiles every header of the four areas on its own (one generated source per header that includes
# it and nothing else), so that a header which leans on its includer's includes fails the build.
# Configure with -DRUMMY_CHECK_HEADERS=ON; the continuous-integration run does.
function(rummy_header_check)
  set(generated_dir ${CMAKE_BINARY_DIR}/header_check)
  set(sources)
  foreach(area engine framework game app)
    file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${area}/*.h)
    foreach(header ${headers})
      string(REPLACE "/" "__" stem ${header})
      set(source ${generated_dir}/${stem}.cpp)
      set(text "#include \"${header}\"\n")
      if(EXISTS ${source})
        file(READ ${source} old)
      else()
        set(old "")
      endif()
      if(NOT old STREQUAL text)
        file(WRITE ${source} ${text})
      endif()
      list(APPEND sources ${source})
    endforeach()
  endforeach()
  add_library(header_check OBJECT ${sources})
  # The areas' usage requirements (include paths, definitions) and the packages their headers use;
  # an object library compiles only and links nothing.
  target_link_libraries(header_check PRIVATE rummy_app rummy_warnings Boost::headers OpenSSL::SSL
    PkgConfig::DRAWING PkgConfig::SDL2_MIXER PkgConfig::PCRE2 PkgConfig::LIBZIP)
endfunction()
