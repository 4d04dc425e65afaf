# embed_font(NAME): the bytes of the console font NAME.psf.gz as a list of numbers in generated/NAME.inc.
function(embed_font name)
    find_program(GZIP gzip REQUIRED)
    find_file(FONT_${name} ${name}.psf.gz PATHS /usr/share/consolefonts /usr/share/kbd/consolefonts)
    if(NOT FONT_${name})
        message(FATAL_ERROR "The PC font ${name}.psf.gz is missing. Install the package console-data, "
                            "or name the file with -DFONT_${name}=PATH.")
    endif()

    set(base ${PROJECT_BINARY_DIR}/generated/${name})
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/generated)
    execute_process(COMMAND ${GZIP} -dc ${FONT_${name}} OUTPUT_FILE ${base}.psf COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${base}.psf digits HEX)
    string(REGEX REPLACE "(..)" "0x\\1," bytes ${digits})
    file(CONFIGURE OUTPUT ${base}.inc CONTENT "${bytes}\n")
endfunction()
