#pragma once

namespace torvek {

// Gives OsServices the desktop's clipboard and links. A desktop has no share sheet, so sharing copies the text.
void InstallDesktopServices();

}  // namespace torvek
