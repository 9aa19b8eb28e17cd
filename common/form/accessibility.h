// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// What assistive technology gets from a label that shows a value (a
// coefficient, the current formula): the caption of the label that captions it
// as its name, and the value it shows as its read-only value and text. Qt's own
// interface names a label by what it shows, which would leave the value
// without a name.
#pragma once

class QLabel;

// Marks a label as showing a value. Qt creates a label's accessible interface
// as soon as the label gets a text, so the mark comes before the first text.
void markAsValueDisplay(QLabel *label);

// Puts the interface for marked labels in place; installing it again is harmless.
void installValueDisplayAccessibility();
