// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "platform.h"

#include <QSize>

// The desktop's fonts, their default and Qt's Chinese texts are the system's,
// and the window system places the window.
void preparePlatform() { }

void windowShown(QSize) { }
