#pragma once

namespace ORVO::Core {

/// Something whose whole state can be taken out and put back as one record.
template <class T>
class IStateable {
public:
    virtual ~IStateable() = default;

    virtual void SetState(const T& state) = 0;
    virtual T GetState() const = 0;
};

}  // namespace ORVO::Core
