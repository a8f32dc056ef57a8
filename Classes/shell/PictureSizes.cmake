# Writes the C++ source `output`, which lists the width and height of every PNG in `folder` as its
# header gives them. Run as `cmake -D folder=... -D output=... -P PictureSizes.cmake`.
file(GLOB pictures RELATIVE ${folder} ${folder}/*.png)
set(rows "")
foreach(name IN LISTS pictures)
    # The signature, then the first chunk's length, type, width and height.
    file(READ ${folder}/${name} header LIMIT 24 HEX)
    if(NOT header MATCHES "^89504e470d0a1a0a........49484452(........)(........)$")
        message(FATAL_ERROR "${folder}/${name} is no PNG")
    endif()
    math(EXPR width "0x${CMAKE_MATCH_1}")
    math(EXPR height "0x${CMAKE_MATCH_2}")
    string(REPLACE "\\" "\\\\" quoted "${name}")
    string(REPLACE "\"" "\\\"" quoted "${quoted}")
    string(APPEND rows "        {\"${quoted}\", {${width}, ${height}}},\n")
endforeach()

file(WRITE ${output} "// Made by the build from the pictures' headers.
#include \"shell/PictureSizes.h\"

namespace tovaline {

stagekit::PictureSizes shippedPictureSizes() {
    return {
${rows}    };
}

}  // namespace tovaline
")
