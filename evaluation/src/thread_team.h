// The helper threads of the rectangle sums, and the barrier their rounds meet at.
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
        // Runs `lavoro` on every helper and on the calling thread at once, and
        // returns when all of them have returned.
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
    const std::function<void()>* compito_ = nullptr;
    std::uint64_t generazione_ = 0;
    int partecipanti_ = 0;  // helpers 0 to partecipanti_ - 1 run the current task
    std::atomic<int> in_corso_{0};
    bool fine_ = false;
    std::vector<std::thread> thread_;
};

// Waits until `pronto` holds: spins for a short while, since the threads waited
// for are usually about to finish and waking a sleeping thread can take far
// longer, then sleeps through `dormi`.
template <class Pronto, class Dormi>
void attendi(Pronto&& pronto, Dormi&& dormi) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::microseconds(500);
    for (int giro = 1; !pronto(); ++giro) {
        if (giro % 64 == 0 && std::chrono::steady_clock::now() > limite) {
            dormi();
            return;
        }
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
}

// The threads of one sum meet here between rounds: the last to arrive runs the
// completion step alone, then all go on. Waiting threads spin for a short while
// before they sleep, since the step between rounds is short and waking a
// sleeping thread can take far longer.
class Barriera {
public:
    explicit Barriera(int partecipanti) : partecipanti_(partecipanti) {}

    template <class Completamento>
    void arriva(Completamento&& completa) {
        const std::uint32_t fase = fase_.load(std::memory_order_acquire);
        if (arrivati_.fetch_add(1, std::memory_order_acq_rel) + 1 == partecipanti_) {
            arrivati_.store(0, std::memory_order_relaxed);
            completa();
            fase_.store(fase + 1, std::memory_order_release);
            fase_.notify_all();
            return;
        }
        attendi([&] { return fase_.load(std::memory_order_acquire) != fase; },
                [&] {
                    while (fase_.load(std::memory_order_acquire) == fase) fase_.wait(fase, std::memory_order_acquire);
                });
    }

private:
    const int partecipanti_;
    std::atomic<int> arrivati_{0};
    std::atomic<std::uint32_t> fase_{0};
};

}  // namespace integrali::detail
