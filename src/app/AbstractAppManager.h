#pragma once
// Base of the app managers: plain objects that the controller makes and owns for the run.

class QuibixApp;

class AbstractAppManager {
public:
    explicit AbstractAppManager(QuibixApp& app) : app(app) {}
    virtual ~AbstractAppManager() = default;
    AbstractAppManager(const AbstractAppManager&) = delete;
    AbstractAppManager& operator=(const AbstractAppManager&) = delete;

    /// Runs when the controller goes away (only the edit manager is told).
    virtual void OnDestroy() {}
    /// Per frame, for managers that joined QuibixApp::OnUpdate.
    virtual void Update() {}
    /// On a focus change, for managers that joined QuibixApp::OnFocus.
    virtual void OnApplicationFocus(bool hasFocus) {}

protected:
    QuibixApp& app;
};
