// The program icon and the splash picture, drawn at run time so no bitmap is shipped.
#pragma once

#include <QIcon>
#include <QPixmap>

/// The program icon at the usual sizes.
QIcon ProgramIcon();
/// The program icon at one size in pixels.
QPixmap ProgramIconPixmap(int size);
/// The splash picture, `width` by `height` pixels.
QPixmap SplashPicture(int width, int height);
