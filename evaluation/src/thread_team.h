// The helper threads of the rectangle sums, and how their threads wait.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace integrali::detail {

// Threads started when a sum first needs them and parked between sums, so
// that a sum pays neither for starting threads nor for ending them. They end
// with the program (the team is destroyed on exit and joins them).
class Squadra {
public:
    // The team of the process.
    static Squadra& del_processo();

    Squadra() = default;
    Squadra(const Squadra&) = delete;
    Squadra& operator=(const Squadra&) = delete;
    ~Squadra();

    // One sum at a time has the team: a second caller waits for the first.
    class Turno {
    public:
        // The helpers ready for this sum: as many as asked for, or fewer when
        // the system would start no more threads.
        int aiutanti() const noexcept { return aiutanti_; }
        // Runs `lavoro` on the calling thread and on every helper that wakes in
        // time, and returns when the calling thread's call has returned and
        // every helper that joined has left. A helper that wakes after that
        // does not run it: `lavoro` must finish the whole task on whichever
        // threads run it, the calling thread alone included.
        void esegui(const std::function<void()>& lavoro);

    private:
        friend class Squadra;
        Turno(Squadra& squadra, int aiutanti);

        std::unique_lock<std::mutex> turno_;
        Squadra& squadra_;
        int aiutanti_;
    };

    Turno prenota(int aiutanti) { return Turno(*this, aiutanti); }

private:
    void lavora(int indice);

    std::mutex turno_;  // held by the sum that has the team

    std::mutex stato_;
    std::condition_variable sveglia_;
    std::condition_variable finito_;
    const std::function<void()>* compito_ = nullptr;  // open to helpers while not null
    std::uint64_t generazione_ = 0;
    int partecipanti_ = 0;  // helpers 0 to partecipanti_ - 1 may join the current task
    std::atomic<int> in_corso_{0};  // helpers running it
    bool fine_ = false;
    std::vector<std::thread> thread_;
};

// Waits until `pronto` holds: spins, with a yield now and then for threads
// that need the processor, for up to `spin`, since the threads waited for are
// usually about to finish and waking a sleeping thread can take far longer;
// then sleeps through `dormi`.
template <class Pronto, class Dormi>
void attendi(std::chrono::microseconds spin, Pronto&& pronto, Dormi&& dormi) {
    const auto limite = std::chrono::steady_clock::now() + spin;
    for (int giro = 1; !pronto(); ++giro) {
        if (giro % 1024 == 0) {
            if (std::chrono::steady_clock::now() > limite) {
                dormi();
                return;
            }
            std::this_thread::yield();
        }
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
}

}  // namespace integrali::detail
