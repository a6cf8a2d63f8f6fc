#pragma once

namespace ember {

enum class ManagerStatus { Shutdown, Initializing, Loading, Started };

/// A manager that is started once and may take several frames over it. Others wait until it is Started.
class IGameManager {
public:
    /// Only the manager itself changes it, and never back.
    ManagerStatus status = ManagerStatus::Shutdown;

    bool isStarted() const { return status == ManagerStatus::Started; }
    virtual void Startup() = 0;

protected:
    ~IGameManager() = default;
};

}  // namespace ember
