# The icons of the first screen (toolbar, its overflow chevrons, the window's
# icon) are drawn from their SVG files at build time into bare pixels at one
# and two times their size: showing them at start needs neither the SVG
# plug-in nor an image reader, whose format plug-ins are all looked at when
# the first picture file is read.
set(shell_icon_dir "${CMAKE_CURRENT_BINARY_DIR}/shell-icons")
set(shell_icon_files)
function(chendu_shell_icon name svg size)
  foreach(scale 1 2)
    math(EXPR side "${size} * ${scale}")
    if(scale EQUAL 1)
      set(file "${shell_icon_dir}/${name}.argb")
    else()
      set(file "${shell_icon_dir}/${name}@2x.argb")
    endif()
    add_custom_command(
      OUTPUT "${file}"
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              $<TARGET_FILE:chendu-render-icon> --raw "${svg}" ${side} "${file}"
      DEPENDS chendu-render-icon "${svg}"
      VERBATIM)
    list(APPEND shell_icon_files "${file}")
  endforeach()
  set(shell_icon_files ${shell_icon_files} PARENT_SCOPE)
endfunction()

foreach(name home lesson mkcy set szb wnnx zclx zcsj zcxx zhcs zxxx)
  chendu_shell_icon(${name} "${CMAKE_CURRENT_SOURCE_DIR}/app/icons/${name}.svg" 32)
endforeach()
foreach(name more_h more_v)
  chendu_shell_icon(${name} "${CMAKE_CURRENT_SOURCE_DIR}/app/icons/${name}.svg" 16)
endforeach()
chendu_shell_icon(chendu "${CMAKE_SOURCE_DIR}/packaging/example.chendu.Chendu.svg" 64)

qt_add_resources(chendu_ui shell_icons PREFIX /icons/raw BASE "${shell_icon_dir}" FILES ${shell_icon_files}
                 OPTIONS --no-compress)
