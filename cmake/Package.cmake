# A Debian package of the program (cpack -G DEB in the build folder): what
# `cmake --install` puts in place, under /usr, with the libraries the binary
# links found by dpkg-shlibdeps, and beside them what it loads or runs that the
# binary does not show.
set(CPACK_PACKAGE_NAME orvik)
set(CPACK_PACKAGE_VENDOR "The Orvik developers")
set(CPACK_PACKAGE_CONTACT "The Orvik developers <developers@orvik.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Orvik lives in the system tray and holds ten small utilities in one program:
a clipboard history, a window placer, a processor and memory gauge, a battery
watch, a storage clean-up, screenshots with text recognition, focus sessions, a
sound-device switcher, a file shelf and a divider for the tray.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(orvik_runtime
  # Qt's platform plugins and the QML modules the views import are loaded, not linked.
  qt6-qpa-plugins libqt6svg6
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtcore
  qml6-module-qtquick qml6-module-qtquick-templates qml6-module-qtquick-controls
  qml6-module-qtquick-layouts qml6-module-qtquick-shapes qml6-module-qtquick-window
  # the monospaced figures' font
  fonts-dejavu-core
  # text recognition's English model
  tesseract-ocr-eng
  # opening folders and links (QDesktopServices runs xdg-open)
  xdg-utils)
list(JOIN orvik_runtime ", " orvik_runtime)
# The screenshot tool runs maim (with slop), or scrot where maim is missing.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${orvik_runtime}, maim | scrot")
include(CPack)
