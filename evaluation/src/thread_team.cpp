#include "thread_team.h"

#include <algorithm>
#include <system_error>

namespace integrali::detail {

Squadra& Squadra::del_processo() {
    static Squadra squadra;
    return squadra;
}

Squadra::~Squadra() {
    {
        std::lock_guard<std::mutex> blocco(stato_);
        fine_ = true;
    }
    sveglia_.notify_all();
    for (std::thread& t : thread_) t.join();
}

Squadra::Turno::Turno(Squadra& squadra, int aiutanti) : turno_(squadra.turno_), squadra_(squadra), aiutanti_(0) {
    // Only the sum holding the turn starts threads, so thread_ needs no other lock.
    while (static_cast<int>(squadra_.thread_.size()) < aiutanti) {
        const int indice = static_cast<int>(squadra_.thread_.size());
        try {
            squadra_.thread_.emplace_back([&squadra, indice] { squadra.lavora(indice); });
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the sum runs on those there are
        }
    }
    aiutanti_ = std::min(aiutanti, static_cast<int>(squadra_.thread_.size()));
}

void Squadra::Turno::esegui(const std::function<void()>& lavoro) {
    {
        std::lock_guard<std::mutex> blocco(squadra_.stato_);
        squadra_.compito_ = &lavoro;
        squadra_.partecipanti_ = aiutanti_;
        ++squadra_.generazione_;
    }
    squadra_.sveglia_.notify_all();
    lavoro();
    // Closed to helpers still asleep; wait for those that joined.
    std::unique_lock<std::mutex> blocco(squadra_.stato_);
    squadra_.compito_ = nullptr;
    const auto usciti = [this] { return squadra_.in_corso_.load(std::memory_order_acquire) == 0; };
    blocco.unlock();
    attendi(std::chrono::microseconds(500), usciti, [&] {
        blocco.lock();
        squadra_.finito_.wait(blocco, usciti);
    });
}

void Squadra::lavora(int indice) {
    std::uint64_t vista = 0;
    std::unique_lock<std::mutex> blocco(stato_);
    for (;;) {
        sveglia_.wait(blocco, [&] { return fine_ || (generazione_ != vista && indice < partecipanti_); });
        if (fine_) return;
        vista = generazione_;
        if (compito_ == nullptr) continue;  // woke too late: the task is done
        const std::function<void()>& compito = *compito_;
        in_corso_.fetch_add(1, std::memory_order_relaxed);
        blocco.unlock();
        compito();
        blocco.lock();
        if (in_corso_.fetch_sub(1, std::memory_order_acq_rel) == 1) finito_.notify_one();
    }
}

}  // namespace integrali::detail
