// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// A test input method for the offscreen platform, which has none of its own.
// Like a real one it knows the composition (the preedit) it is showing in the
// focused control, and commits it into that control when Qt asks it to
// (QInputMethod::commit(), as Qt does before the focus moves). A test shows a
// composition by sending the control a QInputMethodEvent with a preedit; the
// input method watches those events.
//
// Loaded as the platform input context "committing" (QT_IM_MODULE=committing,
// QT_PLUGIN_PATH at the folder above platforminputcontexts/).
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatforminputcontextplugin_p.h>

namespace {

class CommittingInputContext : public QPlatformInputContext
{
public:
    CommittingInputContext() { QCoreApplication::instance()->installEventFilter(this); }

    bool isValid() const override { return true; }

    void commit() override
    {
        if (composition_.isEmpty())
            return;
        QInputMethodEvent event;
        event.setCommitString(composition_);
        composition_.clear();
        if (QObject *target = QGuiApplication::focusObject())
            QCoreApplication::sendEvent(target, &event);
    }

    void reset() override { composition_.clear(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A control that hands its input method events on to another (a combo
        // box to its line edit) shows them twice; the first one counts.
        if (event->type() == QEvent::InputMethod && watched == QGuiApplication::focusObject())
            composition_ = static_cast<QInputMethodEvent *>(event)->preeditString();
        return false;
    }

private:
    QString composition_;
};

} // namespace

class CommittingInputContextPlugin : public QPlatformInputContextPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformInputContextFactoryInterface_iid FILE "committing.json")

public:
    QPlatformInputContext *create(const QString &key, const QStringList &) override
    {
        return key == QLatin1String("committing") ? new CommittingInputContext : nullptr;
    }
};

#include "committing_input_context.moc"
