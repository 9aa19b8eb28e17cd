// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Modal messages. Every message of both programs goes through showMessage; tests
// put a recorder in place of the real message box.
#pragma once

#include <QString>

#include <functional>

enum class MessageIcon { none, information };

// A modal message box with a single OK button. When it closes, the control that
// had the focus before it gets the focus back. On the desktop it returns when
// the box has closed, in the browser at once (waiting.h).
void showMessage(const QString &text, const QString &title, MessageIcon icon);

using MessagePresenter
    = std::function<void(const QString &text, const QString &title, MessageIcon icon)>;

// Puts another presenter in place of the message box for as long as it lives.
class ScopedMessagePresenter
{
public:
    explicit ScopedMessagePresenter(MessagePresenter presenter);
    ~ScopedMessagePresenter();
    ScopedMessagePresenter(const ScopedMessagePresenter &) = delete;
    ScopedMessagePresenter &operator=(const ScopedMessagePresenter &) = delete;

private:
    MessagePresenter previous_;
};
