#include "core/time/SecondTimer.h"

#include "core/maths/Numeric.h"
#include "engine/scene/Time.h"

void SecondTimer::SetContent(std::int32_t time, Tick tick, Action complete) {
    StopAllCoroutines();
    StartCoroutine(CountDown(time, std::move(tick), std::move(complete)));
}

Engine::Routine SecondTimer::CountDown(std::int32_t time, Tick tick, Action complete) {
    // Each step is timed from the start, so that late frames do not add up over a countdown of hours.
    double due = Engine::Time::Now();
    do {
        tick(time);
        due += interval;
        co_await Engine::WaitForSeconds(static_cast<float>(due - Engine::Time::Now()));
        time = Numeric::Saturate<std::int32_t>(std::int64_t{time} - interval);
    } while (time > 0);
    complete();
}
