#pragma once

#include <atomic>
#include <cstdint>

namespace Engine {

/// Where real and calendar time come from. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Never runs backwards; 0 when the clock is made.
    virtual double RealSeconds() const = 0;
    virtual std::int64_t UnixMicroseconds() const = 0;
    /// Local time minus UTC.
    virtual int UtcOffsetSeconds() const = 0;
    /// Hears of every frame and its length.
    virtual void OnFrame(double /*seconds*/) {}
};

class SystemClock final : public Clock {
public:
    SystemClock();

    double RealSeconds() const override;
    std::int64_t UnixMicroseconds() const override;
    int UtcOffsetSeconds() const override;

private:
    double start;
};

/// Follows the frames instead of the machine, so that a run can be fast and repeated.
class SimulatedClock final : public Clock {
public:
    /// Monday 2 March 2026, 09:00 UTC.
    static constexpr std::int64_t DefaultStart = 1'772'442'000;

    explicit SimulatedClock(std::int64_t unixSeconds = DefaultStart, int utcOffsetSeconds = 0)
        : start(static_cast<double>(unixSeconds)), utcOffset(utcOffsetSeconds) {}

    /// Real and calendar time pass without a frame, as while the app is in the background.
    void Advance(double seconds) { elapsed += seconds; }
    /// Only the calendar moves, as when the user sets the date.
    void Shift(double seconds) { start += seconds; }

    double RealSeconds() const override { return elapsed; }
    std::int64_t UnixMicroseconds() const override;
    int UtcOffsetSeconds() const override { return utcOffset; }
    void OnFrame(double seconds) override { Advance(seconds); }

private:
    std::atomic<double> start;
    std::atomic<double> elapsed = 0;
    int utcOffset;
};

}  // namespace Engine
