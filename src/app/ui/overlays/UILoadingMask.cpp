/*
 * Switches a screen cover between looks by showing at most one of four root controls. The Enable
 * methods set their texts, if they have any, and then go through `showRoot`, which turns the mask
 * on and resets the progress. Lowering goes through `setEnabled`, which counts it.
 */
#include "app/ui/overlays/UILoadingMask.h"

#include "app/ui/LocaleUtility.h"

UILoadingMask::UILoadingMask(QObject* parent) : UIBase(parent)
{
    m_QuibixRoot.setVisible(false);
    m_NormalRoot.setVisible(false);
    m_TextRoot.setVisible(false);
    m_TextWarning.setVisible(false);
    m_ScreenMask.setVisible(false);
}

void UILoadingMask::Init(QuibixApp* app)
{
    InitBase(app);
    switch (LocaleUtility::GetCurLocaleId()) {
    case 0:
        m_TextWarning.setText(QStringLiteral("使用 AR 模式，請隨時注意四周環境安全\n家長或監護人請陪同兒童使用"));
        break;
    case 1:
        m_TextWarning.setText(QStringLiteral("Use AR mode, please be aware of the surroundings for safety. Parents or "
                                             "guardians should accompany children"));
        break;
    case 2:
        m_TextWarning.setText(
            QStringLiteral("ARを使用する場合、安全のため周囲に注意して、\n子供は保護者と一緒に使用してください。"));
        break;
    default:
        break;
    }
}

void UILoadingMask::setEnabled(bool on)
{
    // Counts each call that passes false, even when the mask is already down.
    if (!on)
        ++m_Lowerings;
    UIBase::setEnabled(on);
}

void UILoadingMask::showRoot(ControlState* root, bool value)
{
    // The mask object shows even when `value` is false: a mask with no look.
    setEnabled(true);
    // A bar from an earlier job must not carry over, so `SetProgress` has to come after the Enable
    // call.
    m_Progress = -1.0;
    // With `value` false no root matches, and all four are hidden.
    for (ControlState* r : {&m_QuibixRoot, &m_NormalRoot, &m_TextRoot, &m_FailedRoot})
        r->setVisible(r == root && value);
    emit stateChanged();
}

void UILoadingMask::EnableQuibix(bool value)
{
    showRoot(&m_QuibixRoot, value);
}

void UILoadingMask::EnableNormal(bool value)
{
    showRoot(&m_NormalRoot, value);
}

void UILoadingMask::EnableTextRoot(bool value, const QString& main, const QString& sub)
{
    m_TextMain.setText(main);
    m_TextSub.setText(sub);
    // The spinner shows only when there is no sub text.
    m_TextSpinner.setVisible(sub.isEmpty());
    showRoot(&m_TextRoot, value);
}

void UILoadingMask::EnableFailed(const QString& title, const QString& cause)
{
    m_TextMain.setText(title);
    m_TextSub.setText(cause);
    showRoot(&m_FailedRoot, true);
}

void UILoadingMask::SetProgress(double p)
{
    m_Progress = p;
    emit stateChanged();
}
