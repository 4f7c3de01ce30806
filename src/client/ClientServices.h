#pragma once

#include <memory>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/Action.h"

/// The game's start-up, from the tables to the first page, and its end in reverse. The core's services, an
/// `AudioDevice` and a `Clipboard` must outlive it.
class ClientServices {
public:
    /// A step that fails undoes the ones before it, and its exception reaches the caller. The tables come
    /// from the asset folder unless `readTables` is given.
    explicit ClientServices(const Action& openFirstPage, ConfigManager::AssetReader readTables = {});

private:
    /// Owns services, and ends them from the last to the first.
    class Stack {
    public:
        Stack() = default;
        Stack(const Stack&) = delete;
        Stack& operator=(const Stack&) = delete;
        /// Destroys the scene first, because pages use the services as they close.
        ~Stack();

        template <class T, class... Args>
        void Start(Args&&... args) {
            services_.push_back(std::make_shared<T>(std::forward<Args>(args)...));
        }

    private:
        std::vector<std::shared_ptr<void>> services_;
    };

    void StartPhone();

    Stack stack_;
};
