#pragma once
// Turns a loading picture by showing a list of pictures in turn, one every `speed` seconds of
// game time, while active. Placed in layouts wherever a loading picture turns.
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class UISpinner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList sprites READ sprites WRITE setSprites NOTIFY spritesChanged)
    Q_PROPERTY(double speed MEMBER Speed NOTIFY spritesChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(QString current READ current NOTIFY indexChanged)
public:
    explicit UISpinner(QObject* parent = nullptr);
    ~UISpinner() override;

    QStringList sprites() const { return m_Sprites; }
    void setSprites(const QStringList& s);
    bool active() const { return m_Active; }
    void setActive(bool on);
    int index() const { return m_Index; }
    QString current() const { return m_Sprites.value(m_Index); }
    /// One frame of `deltaTime` seconds.
    void update(double deltaTime);

    double Speed = 0.1;

signals:
    void spritesChanged();
    void activeChanged();
    void indexChanged();

private:
    QStringList m_Sprites;
    int m_Index = 0;
    double m_Timer = 0.0;
    bool m_Active = true;
    int m_Update = 0;
};
