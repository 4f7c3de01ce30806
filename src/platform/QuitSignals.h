#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "engine/Action.h"

namespace Platform {

/// Holds back SIGINT, SIGTERM and SIGHUP, so that the main loop can end in good order. One that the process
/// was started with ignored, as SIGHUP under nohup, is left exactly as it was: it stays ignored and is never
/// held back. A thread of this object alone reads the others, for the object's whole life. Until a loop takes
/// them over, one of them ends the process at once, as it would if it were not held back: a start that waits
/// on something must not outlast a request to quit. After the take-over, the first one asks the loop to end,
/// and bounds the exit from then on. Create it before any thread, since threads inherit what is held back.
class QuitSignals {
public:
    /// How long an orderly exit may take from the first quit signal after the take-over, the last save's own
    /// time included. On a display that answers it takes well under a second, so five leave a slow disk and a
    /// loaded machine ample room, yet neither a player nor a session that logs out and waits for its programs
    /// waits long on a display that has stopped answering.
    static constexpr std::chrono::seconds ExitBound{5};
    /// How long the loop has from the first quit signal to begin the last save. A loop that answers begins it
    /// within a frame; after this the watch makes the save itself as soon as the main thread is out of the
    /// game's code, and then ends the process, so that a frozen display leaves the save the rest of the
    /// bound.
    static constexpr std::chrono::seconds SaveGrace{1};

    /// Ends the process as the quit signal of that number asks.
    using Ending = std::function<void(int number)>;

    /// A test may end the watch through `testEnding` in place of the process; the watch stops after it.
    explicit QuitSignals(Ending testEnding = {});
    /// Ends the watch, and with it a bound that runs: its owner is past all that could hold the exit. Signals
    /// that have come meanwhile are dropped, and what was held back before is held back again.
    ~QuitSignals();

    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// For a loop that ends itself in good order. Before this call a quit signal ends the process at once.
    /// After it, the first one makes the returned descriptor readable, for the loop to end, and starts the
    /// grace and the bound. A last save that is not begun by the end of `SaveGrace`, or at a second quit
    /// signal, is made by the watch as soon as the main thread is out of the game's code, and the process
    /// then ends as the signal would. One that the loop makes, after the signal or before it as the loop
    /// returns, is waited for: the process ends at a second signal once it is made, and otherwise when the
    /// loop's owner ends the watch, or `SaveGrace` after the save, whichever comes first, since an end that
    /// hangs then has nothing left to lose. When `ExitBound` has passed, the process ends whatever is under
    /// way. The descriptor stays readable once it is, and further calls return it again.
    int TakeOver();

    /// What the last save is, or nothing if empty. It runs with `GameTurn` held, on the main thread or on the
    /// watch's, so it may reach only what the main thread touches under that. It must stay callable until it
    /// is replaced, which waits for a last save that is under way.
    void SetLastSave(Action lastSave);
    /// Makes the last save on the calling thread, unless it is being made or has been made already, by the
    /// loop or by the watch: the exit makes it once.
    void MakeLastSave();
    /// Makes the last save as `MakeLastSave` does, for an end that no quit signal asked for and that follows
    /// at once: Qt's, when the display has gone. The process ends with `status` if the save and what follows
    /// it take longer than `ExitBound`.
    void MakeLastSaveAsTheProcessEnds(int status);

    /// Sends a quit signal as one from outside comes. A test cannot `raise` it: a signal sent to one thread
    /// is read only by that thread, and another thread may not hold it back.
    void Test_Send(int number);

private:
    enum class Progress { NotBegun, BeingMade, Made };
    using Clock = std::chrono::steady_clock;

    void Watch();
    /// Runs the last save unless it has been begun. `GameTurn` must be held.
    void MakeLastSaveInTurn();
    /// Makes the last save on the watch, with `GameTurn` taken, which it lets go, and ends as the signal
    /// asks; a save that is still under way at the deadline is left behind.
    void MakeLastSaveAndEnd(int number, Clock::time_point deadline);
    /// Ends the process as the signal asks, or the test's watch.
    void End(int number);

    Ending testEnding_;
    int descriptor_;
    sigset_t heldBefore_;
    /// Tells the watch to end.
    int stop_;
    /// Readable once the first quit signal has come after the take-over.
    int taken_;
    std::atomic<bool> isTakenOver_ = false;
    /// Kept under `GameTurn`.
    Action lastSave_;
    /// Changed under `GameTurn` and read by the watch without it.
    std::atomic<Progress> progress_ = Progress::NotBegun;
    /// When the last save was made, set before `progress_` becomes `Made`.
    std::atomic<Clock::time_point> madeAt_ = Clock::time_point();
    /// The only reader of `descriptor_`.
    std::thread watch_;
};

}  // namespace Platform
