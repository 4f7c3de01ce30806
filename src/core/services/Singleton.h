#pragma once

/// The base of a plain class of which one instance is made on first use and kept. State that a restart of the
/// game must reset belongs in an `Engine::Service` instead.
template <class T>
class Singleton {
public:
    static T& I() {
        static T instance;
        return instance;
    }
};
