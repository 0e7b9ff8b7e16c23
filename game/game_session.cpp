#include "game/game_session.h"

#include "game/game_flow.h"
#include "game/show_state.h"

#include <functional>

namespace quintolo {

// The screen as the handlers see it: everything goes on to the window's screen, but the
// questions of a pick go to the seat's player, and the dice set rolling are noted.
class Spielsitzung::Weiche : public Oberflaeche {
public:
    explicit Weiche(Spielsitzung& s) : s_(s) {}

    void SetzeZelle(int Spalte, int Zeile, const std::string& Text) override {
        O().SetzeZelle(Spalte, Zeile, Text);
    }
    std::array<std::string, 8> FrageNamen() override { return O().FrageNamen(); }
    std::string FrageSpalte() override {
        Frage f(s_);
        return f.an().FrageSpalte();
    }
    void ZeigeInformation(const std::string& Text) override {
        Frage f(s_);
        f.an().ZeigeInformation(Text);
    }
    bool FrageBestaetigung(const std::string& Text) override {
        Frage f(s_);
        return f.an().FrageBestaetigung(Text);
    }
    void ZeigeKnopf(Knopf K, bool Sichtbar) override { O().ZeigeKnopf(K, Sichtbar); }
    void AktiviereKnopf(Knopf K, bool Aktiv) override { O().AktiviereKnopf(K, Aktiv); }
    void SetzeStatus(int Feld, const std::string& Text) override { O().SetzeStatus(Feld, Text); }
    void Wuerfeln(const TWurf& Ziele) override {
        for (std::size_t i = 0; i < Ziele.size(); ++i) {
            if (Ziele[i] != 0) {
                s_.rollend_[i] = true;
            }
        }
        s_.wurfBegonnen_ = true;
        O().Wuerfeln(Ziele);
    }
    void MarkiereAlle() override { O().MarkiereAlle(); }
    void ZeigeWuerfel(int Nr, bool Markiert, bool Rot) override {
        O().ZeigeWuerfel(Nr, Markiert, Rot);
    }
    void ZeigeAugen(int Nr, int Augen) override { O().ZeigeAugen(Nr, Augen); }

private:
    // One question, open from its asking to its answer, or to the error that ends the pick.
    class Frage {
    public:
        explicit Frage(Spielsitzung& s) : s_(s) {
            s_.frageOffen_ = true;
            s_.tell(&SpielZuhoerer::questionAsked);
        }
        ~Frage() {
            s_.frageOffen_ = false;
            s_.tell(&SpielZuhoerer::questionAnswered);
        }
        Frage(const Frage&) = delete;
        Frage& operator=(const Frage&) = delete;

        Fragen& an() const {
            Fragen* seat = s_.antworten_[s_.S_.Spieler];
            return seat ? *seat : static_cast<Fragen&>(*s_.bildschirm_);
        }

    private:
        Spielsitzung& s_;
    };

    Oberflaeche& O() { return *s_.bildschirm_; }

    Spielsitzung& s_;
};

Spielsitzung::Spielsitzung() : weiche_(std::make_unique<Weiche>(*this)) {}

Spielsitzung::~Spielsitzung() = default;

void Spielsitzung::setSeatAnswers(int Spieler, Fragen* Antworten) {
    if (Spieler >= 1 && Spieler <= MaxSpieler) {
        antworten_[static_cast<std::size_t>(Spieler)] = Antworten;
    }
}

bool Spielsitzung::Computersitz(int Spieler) const {
    return Spieler >= 1 && Spieler <= MaxSpieler &&
           antworten_[static_cast<std::size_t>(Spieler)] != nullptr;
}

bool Spielsitzung::Rollt() const {
    for (const bool r : rollend_) {
        if (r) {
            return true;
        }
    }
    return false;
}

template <typename Event> void Spielsitzung::tell(Event event) {
    for (SpielZuhoerer* z : zuhoerer_) {
        std::invoke(event, *z);
    }
}

void Spielsitzung::tellRoll() {
    if (!wurfBegonnen_) {
        return;
    }
    wurfBegonnen_ = false;
    tell(&SpielZuhoerer::rollStarted);
    if (!Rollt()) {
        tell([](SpielZuhoerer& z) { z.rollEnded(false); });
    }
}

void Spielsitzung::Saeen(std::uint64_t Saat) {
    ZufallSaeen(S_, Saat);
}

void Spielsitzung::Abraeumen() {
    // The screen shows the next game on dice of its own: nothing of the last game still rolls,
    // and none of its picks can be taken back.
    rollend_ = {};
    wurfBegonnen_ = false;
    vorWahl_.reset();
}

void Spielsitzung::Neu() {
    Abraeumen();
    mnuNeuClick(S_, *weiche_);
    tell([](SpielZuhoerer& z) { z.gameStarted(false); });
    tell(&SpielZuhoerer::turnStarted);
    tellRoll();
    tell(&SpielZuhoerer::changed);
}

void Spielsitzung::Fortsetzen(const Spielstand& Kept) {
    Abraeumen();
    S_ = Kept;
    ZeigeSpielstand(S_, *weiche_);
    tell([](SpielZuhoerer& z) { z.gameStarted(true); });
    tell(&SpielZuhoerer::turnStarted);
}

void Spielsitzung::WuerfelKlick(int Nr, Fahrer Wer) {
    if (!AmZug(Wer)) {
        return;
    }
    const bool gueltig = Nr >= 1 && Nr <= 5;
    RxDice1Click(S_, *weiche_, Nr);
    if (gueltig) {
        const bool markiert = S_.Markiert[static_cast<std::size_t>(Nr - 1)];
        tell([Nr, markiert](SpielZuhoerer& z) { z.dieMarked(Nr, markiert); });
    }
    tell(&SpielZuhoerer::changed);
}

void Spielsitzung::Markieren(const TWuerfelBits& Soll, Fahrer Wer) {
    for (int nr = 1; nr <= 5; ++nr) {
        if (S_.Markiert[static_cast<std::size_t>(nr - 1)] !=
            Soll[static_cast<std::size_t>(nr - 1)]) {
            WuerfelKlick(nr, Wer);
        }
    }
}

void Spielsitzung::Wuerfeln(Fahrer Wer) {
    if (!AmZug(Wer)) {
        return;
    }
    btnWuerfelnClick(S_, *weiche_);
    tellRoll();
    tell(&SpielZuhoerer::changed);
}

void Spielsitzung::Waehlen(int Zeile, Fahrer Wer) {
    if (!AmZug(Wer)) {
        return;
    }
    // No pick on dice still in motion: the roll it would score is not decided on the screen.
    const bool offen = !S_.Gewertet && S_.Spieler != 0 && !Rollt();
    if (offen) {
        // A computer seat's pick is its own and stays.
        if (!Computersitz(S_.Spieler)) {
            vorWahl_ = VorWahl{S_, Zeile};
        } else {
            vorWahl_.reset();
        }
        try {
            StringGrid1Click(S_, *weiche_, Zeile);
        } catch (...) {
            // An unreadable cross-out entry ends the pick with its error; what the pick
            // changed before it stands.
            tell(&SpielZuhoerer::changed);
            throw;
        }
        if (S_.Gewertet) {
            tell([Zeile](SpielZuhoerer& z) { z.pickScored(Zeile); });
            if (SpielBeendet(S_)) {
                vorWahl_.reset();
                tell(&SpielZuhoerer::gameEnded);
            }
        } else {
            tell([Zeile](SpielZuhoerer& z) { z.pickRefused(Zeile); });
        }
    }
    tell(&SpielZuhoerer::changed);
}

void Spielsitzung::Naechster(Fahrer Wer) {
    if (!AmZug(Wer)) {
        return;
    }
    const bool angeboten = S_.NaechsterKnopf.Bedienbar();
    btnNaechsterClick(S_, *weiche_);
    if (angeboten) {
        vorWahl_.reset();
        tell(&SpielZuhoerer::turnStarted);
    }
    tellRoll();
    tell(&SpielZuhoerer::changed);
}

void Spielsitzung::Zuruecknehmen() {
    if (!KannZuruecknehmen()) {
        return;
    }
    const VorWahl vor = *vorWahl_;
    vorWahl_.reset();
    S_ = vor.Spiel;
    ZeigeSpielstand(S_, *weiche_);
    tell([&vor](SpielZuhoerer& z) { z.pickTakenBack(vor.Zeile); });
    tell(&SpielZuhoerer::changed);
}

void Spielsitzung::WuerfelGestoppt(int Nr, const TWurf& Gezeigt) {
    if (Nr < 1 || Nr > 5) {
        return;
    }
    const auto n = static_cast<std::size_t>(Nr - 1);
    const bool rollte = rollend_[n];
    rollend_[n] = false;
    // The faces of the dice at rest are those the game decided; a die still rolling shows a
    // face on its way, which the stop takes as it stands.
    TWurf wurf = Gezeigt;
    for (std::size_t i = 0; i < wurf.size(); ++i) {
        if (!rollend_[i] && S_.Ziel[i] != 0) {
            wurf[i] = S_.Ziel[i];
        }
    }
    RxDice1Stop(S_, *weiche_, wurf);
    tell([Nr](SpielZuhoerer& z) { z.dieStopped(Nr); });
    if (rollte && !Rollt()) {
        tell([](SpielZuhoerer& z) { z.rollEnded(true); });
    }
    tell(&SpielZuhoerer::changed);
}

} // namespace quintolo
