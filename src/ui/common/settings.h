#pragma once

// Compile-time settings of the desktop program.

namespace zizu::settings {

// The application title: the caption of every plain message box and of the error report.
inline constexpr char kApplicationTitle[] = " Zizuzazaduravid";

// The maker's web address: shown on the info window's second button and opened by it.
inline constexpr char webadres[] = "https://www.zizuzazaduravid.nl";

// A file of this name in the working directory suppresses the goodbye message on closing
// (for developers, who start the program many times a day).
inline constexpr char kDevelopmentMarkerFile[] = "zizu-ontwikkeling.txt";

// The desktop entry's id (reverse domain of webadres), also the icon's name.
inline constexpr char kDesktopFileId[] = "nl.zizuzazaduravid.Zizuzazaduravid";

}  // namespace zizu::settings
