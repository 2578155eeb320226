/*
 * Spreads calls over threads that draw the next index from one shared counter, so a slow item
 * holds up only its own thread.
 */
#include "tools/pipeline/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Pipeline {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto run = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // Each index has its own slot, so no lock is needed.
                errors[index] = std::current_exception();
                next = count;
            }
        }
    };

    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) thread = std::jthread(run);
    // Joins the threads; the errors may be read only after that.
    threads.clear();
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace Pipeline
