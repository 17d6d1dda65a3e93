# The Debian package, made by CPack from the install rules:
#   cpack --config <build>/CPackConfig.cmake -B <folder>
# gives <folder>/zizuzazaduravid_<version>_<arch>.deb. tools/bootstrap package builds it from a
# build with Debian's hardening flags and checks it with lintian.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zizuzazaduravid)
set(CPACK_PACKAGE_VENDOR Zizuzazaduravid)
set(CPACK_PACKAGE_CONTACT "Zizuzazaduravid-ontwikkelaars <ontwikkelaars@zizuzazaduravid.nl>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# A package always installs under /usr, whatever prefix the build tree was configured with. The
# install rules run with DESTDIR pointing into CPack's staging folder, so that the full paths in
# the desktop entry name /usr and not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.zizuzazaduravid.nl)
# The libraries come from the binaries (dpkg-shlibdeps). The Qt platform plugins are loaded at run
# time, not linked, and libqt6gui6 only recommends them: without them the program cannot open a
# window. The Dutch spelling check reads Hunspell's Dutch dictionary, a data package, and the
# rhymes reach every Dutch word through wdutch's word list, read at run time; Qt's own
# texts (dialogs, the edits' context menus, standard buttons) come in Dutch from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, hunspell-nl, wdutch, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "dictionary and rhyming dictionary for the Brimmels dialect and Dutch
Zizuzazaduravid is a dictionary and rhyming dictionary for Brimmels, a
dialect of Limburg, and for Dutch, made for poets, song writers and other
writers in the dialect. It looks up how a word is written in the dialect or
what it means in Dutch, finds every word that rhymes on an ending, exactly
or by sound, and shows the translations, plurals, diminutives and
conjugations of a word, ready to be copied into one's own text. Limburg
place names take part in every search.

This package contains the desktop program, the command-line companion zizu
and sample data. One's own word lists are plain text files; the menu entry
uses them when they are in ~/.local/share/zizuzazaduravid.")

include(CPack)
