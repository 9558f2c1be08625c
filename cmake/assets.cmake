# The target `assets`: pictures and sounds rendered from their sources, with the data and the font,
# in share/fenghuo beside the game's bin/.

set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/Assets)
set(ASSET_DIR ${PROJECT_BINARY_DIR}/share/fenghuo)
set(ASSET_TOOLS ${PROJECT_SOURCE_DIR}/tools/assets)
set(built_assets)

# Renders each source that matches one of the PATTERNS with `script`, into a file with `extension`.
# SHARED names the files that the sources may borrow from.
function(render_assets script extension)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PATTERNS;SHARED")
  list(TRANSFORM arg_PATTERNS PREPEND ${ASSET_SOURCES}/ OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${patterns})
  foreach(source IN LISTS sources)
    cmake_path(REMOVE_EXTENSION source LAST_ONLY OUTPUT_VARIABLE name)
    set(output ${ASSET_DIR}/${name})
    add_custom_command(
      OUTPUT ${output}.${extension}
      COMMAND bash ${ASSET_TOOLS}/${script} ${ASSET_SOURCES}/${source} ${output}
      DEPENDS ${ASSET_TOOLS}/${script} ${ASSET_SOURCES}/${source} ${arg_SHARED}
      COMMENT "Rendering ${name}"
      VERBATIM)
    list(APPEND built_assets ${output}.${extension})
  endforeach()
  set(built_assets ${built_assets} PARENT_SCOPE)
endfunction()

function(copy_asset source name)
  add_custom_command(
    OUTPUT ${ASSET_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_DIR}/${name}
    DEPENDS ${source}
    COMMENT "Copying ${name}"
    VERBATIM)
  set(built_assets ${built_assets} ${ASSET_DIR}/${name} PARENT_SCOPE)
endfunction()

# Tables and skeletons are all that the game needs without a window.
file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${ASSET_SOURCES}/*.json)
foreach(name IN LISTS data_files)
  copy_asset(${ASSET_SOURCES}/${name} ${name})
endforeach()
add_custom_target(game_data DEPENDS ${built_assets})
set(built_assets)

file(GLOB art_folders CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${ASSET_SOURCES}/Art/*)
foreach(folder IN LISTS art_folders)
  file(GLOB_RECURSE drawings ${ASSET_SOURCES}/${folder}/*.svg)
  render_assets(render_svg.sh png PATTERNS ${folder}/*.svg SHARED ${drawings})
endforeach()
render_assets(render_sound.sh ogg PATTERNS Sound/*.abc Sound/*.sox
              SHARED ${ASSET_SOURCES}/Sound/voices.sh)

find_file(FENGHUO_FONT LXGWWenKai-Regular.ttf PATHS /usr/share/fonts/truetype/lxgw-wenkai REQUIRED)
copy_asset(${FENGHUO_FONT} Fonts/text.ttf)
cmake_path(REPLACE_FILENAME FENGHUO_FONT LXGWWenKai-Bold.ttf OUTPUT_VARIABLE bold_font)
copy_asset(${bold_font} Fonts/bold.ttf)

add_custom_target(assets ALL DEPENDS ${built_assets})
add_dependencies(assets game_data)
install(DIRECTORY ${ASSET_DIR} DESTINATION share)
