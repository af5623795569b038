# What `cmake --install` puts where (FHS paths below CMAKE_INSTALL_PREFIX), and
# the Debian package CPack makes of it (scripts/package).
set(CHENDU_APP_ID example.chendu.Chendu)
set(CHENDU_DEB_RELEASE 1)
set(CHENDU_DEB_VERSION "${PROJECT_VERSION}-${CHENDU_DEB_RELEASE}")
set(CHENDU_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/chendu")
set(packaging "${CMAKE_SOURCE_DIR}/packaging")
set(generated "${CMAKE_BINARY_DIR}/packaging")

install(TARGETS chendu chendu-content RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sound module, where the program looks for it (src/CMakeLists.txt).
install(TARGETS chendu_sound LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}/chendu")

# The sample content, found by the program without --data. The settings and
# records folder is read-only, so that the program writes into the user's
# configuration folder even when it runs as root.
if(CHENDU_SAMPLE)
  set(sample_dir "${CMAKE_INSTALL_DATADIR}/chendu/sample")
  install(DIRECTORY "${CHENDU_SAMPLE_DATA}/" DESTINATION "${sample_dir}"
          PATTERN ".chendu-content" EXCLUDE
          PATTERN "systxt" EXCLUDE)
  install(DIRECTORY "${CHENDU_SAMPLE_DATA}/Data/systxt" DESTINATION "${sample_dir}/Data"
          FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ
          DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
  # The licences of the data the sample content ships.
  install(FILES "${CHENDU_SAMPLE_DATA}/Data/hzbs/rj/ARPHICPL.TXT"
                "${CHENDU_SAMPLE_DATA}/Data/rj/sound/CC-CEDICT.txt"
          DESTINATION "${CHENDU_DOC_DIR}")
endif()

# The menu entry, the software-centre description and the icons.
install(FILES "${packaging}/${CHENDU_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("${packaging}/${CHENDU_APP_ID}.metainfo.xml" "${generated}/${CHENDU_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${generated}/${CHENDU_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${packaging}/${CHENDU_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
set(icon_sizes 16 24 32 48 64 128 256)
set(icon_pngs)
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_pngs "${generated}/icons/${size}x${size}/apps/${CHENDU_APP_ID}.png")
endforeach()
add_custom_command(
  OUTPUT ${icon_pngs}
  COMMAND chendu-render-icon "${packaging}/${CHENDU_APP_ID}.svg" "${generated}/icons" ${icon_sizes}
  DEPENDS chendu-render-icon "${packaging}/${CHENDU_APP_ID}.svg"
  COMMENT "Rendering the program's icon"
  VERBATIM)
install(DIRECTORY "${generated}/icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")

# Manual pages and the Debian changelog, compressed as Debian wants them.
set(gzipped)
foreach(page chendu.1 chendu-content.1)
  configure_file("${packaging}/${page}" "${generated}/${page}" @ONLY)
  list(APPEND gzipped "${generated}/${page}")
endforeach()
configure_file("${packaging}/changelog" "${generated}/changelog.Debian" @ONLY)
list(APPEND gzipped "${generated}/changelog.Debian")
set(gzipped_outputs)
foreach(file IN LISTS gzipped)
  add_custom_command(OUTPUT "${file}.gz"
                     COMMAND gzip -9nkf "${file}"
                     DEPENDS "${file}" VERBATIM)
  list(APPEND gzipped_outputs "${file}.gz")
endforeach()
add_custom_target(chendu_install_files ALL DEPENDS ${icon_pngs} ${gzipped_outputs})
install(FILES "${generated}/chendu.1.gz" "${generated}/chendu-content.1.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${packaging}/copyright" "${generated}/changelog.Debian.gz" DESTINATION "${CHENDU_DOC_DIR}")

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chendu)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "晨读乐园 developers <help@chendu.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "study and test program for primary-school Chinese")
set(CPACK_PACKAGE_DESCRIPTION
    "晨读乐园 follows the Chinese course of primary school lesson by lesson: the
new characters with stroke animations, readings and sounds, drills, dictation,
the lesson pages read aloud, recordings of the child's own reading, per-lesson
tests, test papers and synonym/antonym exercises. Sample content for four
books is included; chendu-content compiles lessons of one's own.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CHENDU_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://chendu.example/")
# Libraries linked directly, by the programs and by the sound module, come from
# dpkg-shlibdeps; what the program loads at run time is named here: Qt's SVG
# and sound plugins, the SQLite driver of the child's record, the GStreamer decoders behind Qt Multimedia, the fonts
# the content's font names map to, the handwriting model and Chinese labels
# for Qt's own buttons.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, libqt6multimedia6, libqt6sql6-sqlite, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-pulseaudio, fonts-noto-cjk, fonts-arphic-ukai, fonts-arphic-uming, fonts-arphic-gkai00mp, fonts-arphic-gbsn00lp, tegaki-zinnia-simplified-chinese, qt6-translations-l10n")
# The content compiler speaks and encodes the sounds of new lessons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, espeak-ng, lame, sox, libsox-fmt-mp3")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-color-emoji")
include(CPack)
