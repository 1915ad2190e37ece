#pragma once
// Declares a control state as a member, a CONSTANT Q_PROPERTY for QML and its objectName,
// so that a layout binds `panel.m_NextBtn` and a journey finds the control by that name.
#define UI_CONTROL(Type, name)                                                                                         \
    Q_PROPERTY(Type* name READ name##_ptr CONSTANT)                                                                    \
                                                                                                                       \
public:                                                                                                                \
    Type name{this, QStringLiteral(#name)};                                                                            \
    Type* name##_ptr()                                                                                                 \
    {                                                                                                                  \
        return &name;                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
private:
