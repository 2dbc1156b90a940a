# Renders every tune and recipe under assets/sounds into generated/sounds/<Name>.wav (target `sounds`).

find_file(HONEYRILL_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED
          DOC "The General MIDI instruments that play the tunes")

function(add_sounds_target)
    set(maker ${PROJECT_SOURCE_DIR}/cmake/make-sound)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/assets/sounds/*.abc ${PROJECT_SOURCE_DIR}/assets/sounds/*.sox)
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        set(clip ${CMAKE_BINARY_DIR}/generated/sounds/${name}.wav)
        add_custom_command(OUTPUT ${clip}
                           COMMAND ${maker} ${source} ${clip} ${HONEYRILL_SOUND_FONT}
                           DEPENDS ${source} ${maker}
                           COMMENT "Making sound ${name}"
                           VERBATIM)
        list(APPEND clips ${clip})
    endforeach()
    add_custom_target(sounds ALL DEPENDS ${clips})
endfunction()

add_sounds_target()
