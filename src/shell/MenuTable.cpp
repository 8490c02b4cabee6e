#include "shell/MenuTable.h"

#include <array>

namespace shell {

unsigned BitGioco(int gioco) { return gioco >= 0 && gioco <= 2 ? 1u << gioco : 0u; }

namespace {

constexpr unsigned L = SoloLotto, D = Solo10eLotto, S = SoloSuperEnalotto, T = TuttiIGiochi;
constexpr Show O = Show::Owned, N = Show::New;

constexpr std::array kMenuBar{
    MenuBarEntry{"mnuEstrazioni", "&Estrazioni", T, true},
    MenuBarEntry{"mnuAmbata", "&Ambata", L, true},
    MenuBarEntry{"mnuAmbetti", "Am&betti", L, true},
    MenuBarEntry{"mnuStatistiche", "&Statistiche", T, true},
    MenuBarEntry{"mnuCiclometria", "&Ciclometria/sommativi", L, true},
    MenuBarEntry{"mnuPrevisioni", "&Previsioni", L, true},
    MenuBarEntry{"mnuMetodi", "&Metodi", L, true},
    MenuBarEntry{"mnuMetodi10elotto", "&Metodi", D, true},
    MenuBarEntry{"mnuMetodiSuper", "&Metodi", S, true},
    MenuBarEntry{"mnuRazionaleSuper", "Previsionistica &razionale", S, false},
    MenuBarEntry{"mnuRazionale", "Previsionistica &razionale", L, true},
    MenuBarEntry{"mnuSistemi", "S&istemi e giocate", T, true},
    MenuBarEntry{"mnuStrumenti", "S&trumenti", T, true},
    MenuBarEntry{"mnuhelp", "Ai&uto", T, true},
};

// clang-format off
constexpr std::array kEntries{
    // &Estrazioni
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniInserisci", "Inserisci/modifica", L, O, "frmInputEstrazioni"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniInserisciSuper", "Inserisci/modifica", S, O, "frmInputEstrazioniSuperEnalotto"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniConsulta", "Consulta", L, N, "frmConsultaEstrazioni"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniConsulta10eLotto", "Consulta", D, O, "frm10Estrazioni10eLotto"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniConsultaSuperenalotto", "Consulta", S, O, "frm10EstrazioniSuperEnaLotto"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniTabella", "Tabella estrazioni", L, O, "frmElenco"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniTabella10eLotto", "Tabella estrazioni", D, O, "frmElenco10eLotto"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniTabellaSuperenalotto", "Tabella estrazioni", S, O, "frmElencoSuper"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniTabelloneLottoSingola", "Tabellone analitico (ruota singola)", L, O, "frmAmbataTabellone"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniTabelloneLottoTutte", "Tabellone analitico (tutte le ruote)", L, O, "frmTabelloniAnalitici"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniSimmetrie", "Rilievi geometrici (simmetrie)", L, O, "frmRilieviGeometrici"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniTabellone10elotto", "Tabellone analitico", D, O, "frmTabelloneClassico10eLotto"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniTabelloneSuper", "Tabellone analitico", S, O, "frmAmbataTabelloneSuper"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniSpoglio", "Verifica sfaldamenti", L, O, "frmSpoglioEstrazioni"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniAggiorna", "Aggiorna da file...", L, O, "frmAggiornamenti"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniAggiornaSuper", "Aggiorna da file...", S, O, "frmAggiornamentiSuper"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniAggiornaInt", "Aggiorna archivi Lotto da Internet...", L, O, "frmAggiornaInternet"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniSuperAggiornaInt", "Aggiorna archivi SuperEnalotto da Internet...", S, O, "frmAggiornaSuperInternet"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniEsporta", "Esporta archivio lotto...", L, O, "frmEsportazione"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniEsportaSuper", "Esporta archivio SuperEnalotto...", S, O, "frmEsportazioneSuper"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniStampa", "Stampa...", L, O, "frmStampaEstrazioni"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniStampa10eLotto", "Stampa...", D, O, "frmStampaEstrazioni10eLotto"},
    MenuEntry{"mnuEstrazioni", "mnuEstrazioniStampaSuperEnalotto", "Stampa...", S, O, "frmStampaEstrazioniSuperEnalotto"},

    // &Ambata
    MenuEntry{"mnuAmbata", "mnuAmbataCapogioco", "Capogioco multiruota", L, O, "frmCapogiocoOrbelli"},
    MenuEntry{"mnuAmbata", "mnuAmbataRitardi", "Tipologie di ritardo", L, O, "frmAmbataRitardi"},
    MenuEntry{"mnuAmbata", "mnuAmbataFrequenze", "Tipologie di frequenza", L, O, "frmAmbataFrequenze"},
    MenuEntry{"mnuAmbata", "mnuAmbataFormazioni", "Formazioni classiche spia", L, O, "frmAmbataFormazioni"},
    MenuEntry{"mnuAmbata", "mnuAmbataSpaziDeterminati", "Spazi determinati", L, O, "frmSpaziDeterminati"},
    MenuEntry{"mnuAmbata", "mnuAmbataFasce", "Fasce di ritardo (legge del terzo)", L, O, "frmAmbataFasce"},
    MenuEntry{"mnuAmbata", "mnuAmbataInputFormazioni", "Gestione formazioni personali", L, O, "frmFormazioniParticolari"},
    MenuEntry{"mnuAmbata", "mnuAmbataFrequenzeCicliche", "Frequenze cicliche", L, O, "frmAmbataSortiECicli"},
    MenuEntry{"mnuAmbata", "mnuStatAbbinamenti1", "Accoppiamento ambate multiruota", L, O, "frmAbbinamenti"},
    MenuEntry{"mnuAmbata", "mnuStatAbbinamenti2", "Capogioco e accoppiamento ambate a ruota", L, O, "frmCapogiocoAbbinamenti"},

    // Am&betti
    MenuEntry{"mnuAmbetti", "mnuAmbettiGenerazione", "Generazione ambetti da una serie di numeri", L, O, "frmAmbetti"},
    MenuEntry{"mnuAmbetti", "mnuAmbettiRitardoFrequenza", "Ritardo/frequenza degli ambetti", L, O, "frmRitFreAmbetti"},
    MenuEntry{"mnuAmbetti", "mnuAmbettiTerzineCinquine", "Ritardo/frequenza di terzine <---> sestine per ambetto", L, O, "frmFormazioniAmbetto"},
    MenuEntry{"mnuAmbetti", "mnuAmbettiRicerca", "Ricerca ambetti", L, N, "frmRicercaNumeriAmpia", "Ambetti"},

    // &Statistiche
    MenuEntry{"mnuStatistiche", "mnuStatAnalisiLunghette", "Analisi periodica lunghette", L, O, "frmRicercaNumeriPravello", {}, OnError::Ignore},
    MenuEntry{"mnuStatistiche", "mnuStatRicercaStoricaTerzine", "Ricerca storica terzine per ambo multiruota", L, O, "frmTerzineAmbo"},
    MenuEntry{"mnuStatistiche", "mnuStatScompensati", "Numeri scompensati", L, O, "frmScompensatiRaz"},
    MenuEntry{"mnuStatistiche", "mnuStatRipetuti", "Numeri/Coppie/Terzine ripetute", L, O, "frmNumeriRipetuti", {}, OnError::Report},
    MenuEntry{"mnuStatistiche", "mnuStatRipetutiSuperEnalotto", "Numeri/Coppie/Terzine ripetute", S, O, "frmNumeriRipetutiSuperEnalotto"},
    MenuEntry{"mnuStatistiche", "mnuStatSestineSuperEnalotto", "Visualizza combinazioni vincenti", S, O, "frmSestineSuperEnalotto"},
    MenuEntry{"mnuStatistiche", "mnuStatRitardi", "Ritardi", L, O, "frmRitardi"},
    MenuEntry{"mnuStatistiche", "mnuStatRitardiCaselle", "Ritardi (caselle)", L, O, "frmRitardiCaselle"},
    MenuEntry{"mnuStatistiche", "mnuStatRitardi10eLotto", "Ritardi", D, O, "frmRitardi10eLotto"},
    MenuEntry{"mnuStatistiche", "mnuStatRitardiSuperEnalotto", "Ritardi", S, O, "frmRitardiSuperEnalotto"},
    MenuEntry{"mnuStatistiche", "mnuStatRitardiMulti", "Ritardi multilivello", L, O, "frmRitMulti"},
    MenuEntry{"mnuStatistiche", "mnuStatRitardiMulti123", "Ritardi multilivello 1-2-3 n.ri su 1-2-3 ruote", L, O, "frmRitMulti3"},
    MenuEntry{"mnuStatistiche", "mnuStatRitardiMulti10eLotto", "Ritardi multilivello", D, O, "frmRitMulti10eLotto"},
    MenuEntry{"mnuStatistiche", "mnuStatRitardiMultiSuperEnalotto", "Ritardi multilivello", S, O, "frmRitMultiSuperEnalotto"},
    MenuEntry{"mnuStatistiche", "mnuStatRitardiPosDet", "Ritardi in posizione determinata", L, O, "frmRitPosDet"},
    MenuEntry{"mnuStatistiche", "mnuStatFrequenze", "Frequenze", L, O, "frmFrequenze"},
    MenuEntry{"mnuStatistiche", "mnuStatFrequenze10eLotto", "Frequenze", D, O, "frmFrequenze10eLotto"},
    MenuEntry{"mnuStatistiche", "mnuStatFrequenzeSuperEnalotto", "Frequenze", S, O, "frmFrequenzeSuperEnalotto"},
    MenuEntry{"mnuStatistiche", "mnuStatFrequenzeCiclicheSuperEnalotto", "Frequenze cicliche", S, O, "frmAmbataSortiECicliSuper"},
    MenuEntry{"mnuStatistiche", "mnuStatFreqiPosDet", "Frequenze in posizione determinata", L, O, "frmFreqPosDet"},
    MenuEntry{"mnuStatistiche", "mnuStatValoriOggettivi", "Valori oggettivi", L, O, "frmValoriCredibili"},
    MenuEntry{"mnuStatistiche", "mnuStatNumeri", "Ricerca numeri", L, N, "frmRicercaNumeriAmpia", "Statistiche"},
    MenuEntry{"mnuStatistiche", "mnuStatNumeri10eLotto", "Ricerca numeri", D, O, "frmRicercaNumeri10eLotto"},
    MenuEntry{"mnuStatistiche", "mnuStatNumeriSuperEnalotto", "Ricerca numeri", S, O, "frmRicercaNumeriSuperEnalotto"},
    MenuEntry{"mnuStatistiche", "mnuStatSimpatici", "Numeri simpatici o spia", L, O, "frmNumeriSimpatici"},
    MenuEntry{"mnuStatistiche", "mnuStatSimpatici10eLotto", "Numeri simpatici o spia", D, O, "frmNumeriSimpatici10eLotto"},
    MenuEntry{"mnuStatistiche", "mnuStatSimpaticiSuperEnalotto", "Numeri simpatici o spia", S, O, "frmNumeriSimpaticiSuperEnalotto"},
    MenuEntry{"mnuStatistiche", "mnuStatSpiaSpiato", "Spia, spiato e numero prevalente in decina", L, O, "frmSpia"},
    MenuEntry{"mnuStatistiche", "mnuStatSommeSpia", "Somme spia", L, O, "frmSommeSpia"},
    MenuEntry{"mnuStatistiche", "mnuStatPrecursori", "Numeri precursori", L, O, "frmPrecursori"},
    MenuEntry{"mnuStatistiche", "mnuStatPrecursori10eLotto", "Numeri precursori", D, O, "frmPrecursori10eLotto"},
    MenuEntry{"mnuStatistiche", "mnuStatPrecursoriSuperEnalotto", "Numeri precursori", S, O, "frmPrecursoriSuperEnalotto"},
    MenuEntry{"mnuStatistiche", "mnuStatRitPos", "Ritardi di posizione degli estratti", L, O, "frmRitPosizione"},
    MenuEntry{"mnuStatistiche", "mnuStatRitPosAmbi", "Ritardi di posizione degli ambi", L, O, "frmRitPosAmbi"},
    MenuEntry{"mnuStatistiche", "mnuStatAmbi", "Ritardo/frequenza degli ambi", L, O, "frmAmbi"},
    MenuEntry{"mnuStatistiche", "mnuStatCoppieSuperEnalotto", "Ritardo/frequenza delle coppie", S, O, "frmAmbiSuperenalotto"},
    MenuEntry{"mnuStatistiche", "mnuStatFormazioniA", "Formazioni per ambo", L, O, "frmFormazioniAmbo"},
    MenuEntry{"mnuStatistiche", "mnuStatTerni", "Ritardo/frequenza dei terni", L, O, "frmTerni"},
    MenuEntry{"mnuStatistiche", "mnuStatTerniSuperEnalotto", "Ritardo/frequenza delle terzine", S, O, "frmTerniSuperEnalotto"},
    MenuEntry{"mnuStatistiche", "mnuStatFormazioniTerniA", "Formazioni per terno", L, O, "frmFormazioniTerno"},
    MenuEntry{"mnuStatistiche", "mnuStatFormazioniClassiche", "Formazioni classiche", L, O, "frmFormazioniClassiche"},
    MenuEntry{"mnuStatistiche", "mnuStatFormazioniClassiche10eLotto", "Formazioni classiche", D, O, "frmFormazioniClassiche10eLottoOttNovDec"},
    MenuEntry{"mnuStatistiche", "mnuStatFormazioniClassicheSuperEnalotto", "Formazioni classiche", S, O, "frmFormazioniClassicheSuperEnalotto"},

    // &Ciclometria/sommativi
    MenuEntry{"mnuCiclometria", "nmuCicloDistanzeMetriche", "Distanze metriche (Ostelli)", L, O, "frmDistanzeMetriche"},
    MenuEntry{"mnuCiclometria", "mnuCCicloDD45", "Doppia distanza 45", L, O, "frmDoppiaDistanza45"},
    MenuEntry{"mnuCiclometria", "mnuCicloDIstanzeScelta", "Ricerca distanze a scelta", L, O, "frmDistanzeScelte"},
    MenuEntry{"mnuCiclometria", "mnuCicloDIstanzeSceltaLibera", "Ricerca distanze a scelta (impostaz. libera)", L, O, "frmDistanzeScelte1"},
    MenuEntry{"mnuCiclometria", "mnuCicloRicerca1RUota", "Ricerca libera (1 ruota)", L, O, "frmRicercaLiberaSingola"},
    MenuEntry{"mnuCiclometria", "mnuCicloRicerca2RUote", "Ricerca libera (2 ruote)", L, O, "frmRicercaLiberaDoppia"},
    MenuEntry{"mnuCiclometria", "mnuCicloRicerca3RUote", "Ricerca libera (3 ruote)", L, O, "frmRicercaLiberaTre"},
    MenuEntry{"mnuCiclometria", "mnuCicloRicerca4RUote", "Ricerca libera (4 ruote)", L, O, "frmRicercaLiberaQuattro"},
    MenuEntry{"mnuCiclometria", "mnuCicloTestMetodi", "Test metodi sommativi", L, O, "frmMetodoSommativo"},
    MenuEntry{"mnuCiclometria", "mnuCicloRicercaFigure", "Ricerca figure", L, O, "frmRicercaFigure"},
    MenuEntry{"mnuCiclometria", "mnuCicloSommeRuotaSingola", "Somme ruota in 2 estraz. consecutive", L, O, "frmSommeRuotaSingola"},
    MenuEntry{"mnuCiclometria", "mnuCicloSomma2Ruote", "Somma tra 2 ruote stessa estrazione", L, O, "frmSommeRuote"},

    // &Previsioni
    MenuEntry{"mnuPrevisioni", "mnuPrevisioniFreqRitPrec", "Previsione da frequenze/ritardi/precursori", L, O, "frmVantesi3"},
    MenuEntry{"mnuPrevisioni", "mnuPrevisioniAmbate", "Ambate", L, O, "frmPrevisioneAmbate"},
    MenuEntry{"mnuPrevisioni", "mnuPrevisioniAmbo", "Formazioni in ritardo per ambo", L, O, "frmPrevisioneAmbi"},
    MenuEntry{"mnuPrevisioni", "mnuPrevisioniTerno", "Formazioni in ritardo per terno", L, O, "frmPrevisioneTerni"},
    MenuEntry{"mnuPrevisioni", "mnuMaggiorRitAmbo", "Scopri il maggior ritardo per ambo...", L, O, "frmWizard"},
    MenuEntry{"mnuPrevisioni", "mnuMaggiorRitTerno", "Scopri il maggior ritardo per terno...", L, O, "frmWizardTerni"},

    // &Metodi (Lotto)
    MenuEntry{"mnuMetodi", "mnuMetodiFernoVask", "Modulo FernoVask", L, O, "frmFernoVask"},
    MenuEntry{"mnuMetodi", "mnuMetodiAmmortizzatori", "Ammortizzatori del ritardo", L, O, "frmAmmortizzatoriRitardo"},
    MenuEntry{"mnuMetodi", "mnuMetodiKerrow", "Metodo \"Kerrow\"", L, O, "frmMetodoBrenvoli"},
    MenuEntry{"mnuMetodi", "mnuMetodiMorvela", "Morvela (Prev. Raz.)", L, N, "frmMorvela"},
    MenuEntry{"mnuMetodi", "mnuMetodiLunghette", "Lunghette (Prev. Raz.)", L, O, "frmLunghette"},
    MenuEntry{"mnuMetodi", "mnuMetodiPiramide", "Piramide", L, O, "frmPiramide"},
    MenuEntry{"mnuMetodi", "mnuMetodiScompensati", "Tabella scompensati/sovramedia", L, O, "frmScompensati"},
    MenuEntry{"mnuMetodi", "mnuMetodiEquilibrio", "Equilibrio instabile", L, O, "frmEquilibrioInstabile"},
    MenuEntry{"mnuMetodi", "mnuMetodiRitardiConsecutivi", "Ritardi consecutivi", L, O, "frmRitardiConsecutivi"},
    MenuEntry{"mnuMetodi", "mnuMetodiQuarnel", "Metodo Quarnel (tabella)", L, O, "frmQuarnel"},
    MenuEntry{"mnuMetodi", "mnuMetodiQuarnelRitAmbo", "Metodo Quarnel (rit. per ambo)", L, O, "frmPrevisioneAmbiQuarnel"},
    MenuEntry{"mnuMetodi", "mnuMetodiStrivon", "Strivon 2", L, O, "frmStrivon"},
    MenuEntry{"mnuMetodi", "mnuMetodiAurelan", "Aurelan", L, O, "frmAurelan"},
    MenuEntry{"mnuMetodi", "mnuMetodiTempiAttesa", "Tempi di attesa", L, O, "frmAmbataTempiAttesa"},
    MenuEntry{"mnuMetodi", "mnuMetodiRicercaNumLat", "Laterale", L, O, "frmRicercaNumeriLaterali"},
    MenuEntry{"mnuMetodi", "mnuMetodiPrecursoriSpie", "Trevanza", L, O, "frmTrevanza"},
    MenuEntry{"mnuMetodi", "mnuMetodiRicerca123", "Tris per tre", L, O, "frmStatistica3per1"},
    MenuEntry{"mnuMetodi", "mnuMetodiKestrel", "Kestrel", L, O, "frmKestrel"},
    MenuEntry{"mnuMetodi", "mnuMetodiSincroni", "Ritardi sincroni di livello", L, O, "frmRitardoSincrono"},
    MenuEntry{"mnuMetodi", "mnuMetodiPrecurExt", "Precursori (Extended)", L, O, "frmPrecursoriExt"},
    MenuEntry{"mnuMetodi", "mnuMetodiRiFRe", "Ritardo/Frequenza", L, O, "frmMetodoRiFre"},

    // Metodi (10eLotto)
    MenuEntry{"mnuMetodi10elotto", "mnuMetodiKestrel10eLotto", "Kestrel", D, O, "frmKestrel10eLotto"},

    // Metodi (SuperEnalotto)
    MenuEntry{"mnuMetodiSuper", "mnuMetodiMorvelaSuperEnalotto", "Morvela (Prev. raz.)", S, N, "frmMorvelaSuper"},
    MenuEntry{"mnuMetodiSuper", "mnuMetodiKestrelSuperEnalotto", "Kestrel", S, O, "frmKestrelSuperenalotto"},
    MenuEntry{"mnuMetodiSuper", "mnuMetodiSincroniSuper", "Ritardi sincroni di livello", S, O, "frmRitardoSincronoSuperEnalotto"},
    MenuEntry{"mnuMetodiSuper", "mnuMetodiPrecurExtSuper", "Precursori (Extended)", S, O, "frmPrecursoriExtSuper"},

    // Previsionistica razionale (SuperEnalotto)
    MenuEntry{"mnuRazionaleSuper", "mnuRazionaleSuperDecineCadenze", "Ricerca decine/cadenze alla +1 per 9-18-27 volte", S, O, "frmRicerca9_18_27Super"},
    MenuEntry{"mnuRazionaleSuper", "mnuRazionaleSuperTabulatoSesLumira", "Tabulato sestine Lumira (Tutti i 90 n.)", S, O, "frmSestineLumiraCompleteSuper"},
    MenuEntry{"mnuRazionaleSuper", "mnuRazionaleSuperLibro", "Libro (Tutti i 90 n.)", S, O, "frmLibroCompletoSuper"},
    MenuEntry{"mnuRazionaleSuper", "mnuRazionaleSuperTabellaProbDecine", "Tabella probabilistica decine", S, O, "frmGeneraTabellaSuper"},

    // Previsionistica razionale (Lotto)
    MenuEntry{"mnuRazionale", "mnuRazionalePercentualiTendenza", "Percentuali di tendenza", L, O, "frmRiepilogoPR"},
    MenuEntry{"mnuRazionale", "mnuRazionaleTabulatiLIberi", "Tabulati liberi", L, O, "frmQuindicineCompleteGaruzziSedi"},
    MenuEntry{"mnuRazionale", "mnuRazionaleAbbinamentiTabulati", "Abbinamenti da tabulati tutti i 90 n.", L, O, "frmVediAbbinamentiPercentuale"},
    MenuEntry{"mnuRazionale", "mnuRazionaleGruppiFormazioneNew", "Nuovi gruppi di formazione", L, O, "frmGruppiFormazioneNew"},
    MenuEntry{"mnuRazionale", "mnuRazionaleDecineCadenze91827", "Ricerca decine/cadenze alla +1 per 9-18-27 volte", L, O, "frmRicerca9_18_27"},
    MenuEntry{"mnuRazionale", "mnuRazionaleComparativaDecineCadenze91827", "Comparativa decine/cadenze alla +1 per 9-18-27 volte", L, O, "frmRicerca9_18_27_Comparativa"},
    MenuEntry{"mnuRazionale", "mnuRazionaleStatisticaCinquinaTutti", "Statistica cinquina estratta", L, O, "frmStatisticaCinquina"},
    MenuEntry{"mnuRazionale", "mnuRAzionaleStatisticaCinquinaDecine", "Statistica cinquina estratta (decina)", L, O, "frmStatisticaCinquinaDecine"},
    MenuEntry{"mnuRazionale", "mnuRAzionaleStatisticaCinpiu123", "Statistica cinquina estratta (+1 +2 +3)", L, O, "frmStatisticaCinquinaBis"},
    MenuEntry{"mnuRazionale", "mnuRazionaleGruppiFormazioneEstrazione", "Gruppi di formazione (estrazione intera)", L, O, "frmGruppiFormazione2"},
    MenuEntry{"mnuRazionale", "mnuRazionaleGruppiFormazioneSingolo", "Gruppi di formazione (numero singolo)", L, O, "frmGruppiFormazione3"},
    MenuEntry{"mnuRazionale", "mnuRazionaleDirettrici", "Verifica direttrici decine", L, O, "frmDirettrici"},
    MenuEntry{"mnuRazionale", "mnuRazionaleDirettriciLumira", "Verifica direttrici sestine Lumira", L, O, "frmDirettriciSestine"},
    MenuEntry{"mnuRazionale", "mnuRazionaleSegnalazioni", "Verifica segnalazioni", L, O, "frmVerificaSegnalazioni"},
    MenuEntry{"mnuRazionale", "mnuRazionaleTabella", "Tabella probabilistica (decine)", L, O, "frmGeneraTabella"},
    MenuEntry{"mnuRazionale", "mnuRazionaleTabella15", "Tabella probabilistica (quindicine)", L, O, "frmGeneraTabella15"},
    MenuEntry{"mnuRazionale", "mnuRazionaleTabellaSestine", "Tabella probabilistica (sestine Lumira)", L, O, "frmGeneraTabellaSestine"},
    MenuEntry{"mnuRazionale", "mnuRazionaleTabellaSedi", "Tabella probabilistica per sedi estrazionali (decine)", L, O, "frmGeneraTabellaSedi"},
    MenuEntry{"mnuRazionale", "mnuRazionaleGruppi", "Gruppi di formazione", L, O, "frmGruppiFormazione"},
    MenuEntry{"mnuRazionale", "mnuRazionaleAmbiPosizione", "Ambi di posizione", L, O, "frmAmbiPosizione"},
    MenuEntry{"mnuRazionale", "mnuRazionalePrevisione", "Previsione", L, O, "frmExcelPrevisione"},
    MenuEntry{"mnuRazionale", "mnuRazionaleLibro", "Libro", L, O, "frmLibro"},
    MenuEntry{"mnuRazionale", "mnuRazionaleLibroTutti", "Libro (Tutti i 90 n.)", L, O, "frmLibroCompleto"},
    MenuEntry{"mnuRazionale", "mnuRazionaleTabulatoDecCadFigMulti", "Tabulato decine/cadenze/figure/sestine Lumira multi ruota", L, O, "frmDecCadFigSestineTutte"},
    MenuEntry{"mnuRazionale", "mnuRazionaleTabulatoDecine", "Tabulato decine (Tutti i 90 n.) multi ruota", L, O, "frmDecineCompleteTutte"},
    MenuEntry{"mnuRazionale", "mnuRazionaleTabulatoSestine", "Tabulato sestine Lumira (Tutti i 90 n.) multi ruota", L, O, "frmSestineLumiraCompleteTutte"},
    MenuEntry{"mnuRazionale", "mnuRazionaleTabulatoQuindicine", "Tabulato Quindicine", L, O, "frmQuindicine"},
    MenuEntry{"mnuRazionale", "mnuRazionaleTabulatoQuindicineTutti", "Tabulato Quindicine (Tutti i 90 n.)", L, O, "frmQuindicineComplete"},

    // S&istemi e giocate
    MenuEntry{"mnuSistemi", "mnusistemiRidotti", "Sistemi ridotti", L, O, "frmSistemi"},
    MenuEntry{"mnuSistemi", "mnuSistemiOrtogonali", "Sistemi ortogonali", L, O, "frmSistemiOrtogonali"},
    MenuEntry{"mnuSistemi", "mnuSistemiProvaC", "Calibrazione stampa schedina Lotto", L, O, "frmProvaStampaC"},
    MenuEntry{"mnuSistemi", "mnuSistemiProvaE", "Calibrazione stampa schedina SuperEnalotto (1)", S, O, "frmProvaStampaE"},
    MenuEntry{"mnuSistemi", "mnuSistemiProvaF", "Calibrazione stampa schedina SuperEnalotto (2)", S, O, "frmProvaStampaF"},
    MenuEntry{"mnuSistemi", "mnuSistemiProvaD", "Calibrazione stampa schedina 10eLotto (1)", D, O, "frmProvaStampaD"},
    MenuEntry{"mnuSistemi", "mnuSistemiProvaG", "Calibrazione stampa schedina 10eLotto (2)", D, O, "frmProvaStampaG"},
    MenuEntry{"mnuSistemi", "mnuSistemiGiocaSchedina", "Gioca e memorizza bollette", L, O, "frmGiocate"},
    MenuEntry{"mnuSistemi", "mnuSistemiGiocaSchedina10eLotto", "Gioca e memorizza bollette", D, O, "frmGiocate10eLotto"},
    MenuEntry{"mnuSistemi", "mnuSistemiGiocaSchedinaSuper", "Gioca e memorizza bollette", S, O, "frmGiocateSuper"},
    MenuEntry{"mnuSistemi", "mnuSistemiVerifica", "Verifica delle vincite", L, O, "frmVerifica", {}, OnError::Ignore},
    MenuEntry{"mnuSistemi", "mnuSistemiVerifica10eLotto", "Verifica delle vincite", D, O, "frmVerifica10eLotto"},
    MenuEntry{"mnuSistemi", "mnuSistemiVerificaSuper", "Verifica delle vincite", S, O, "frmVerificaSuperenalotto"},

    // S&trumenti
    MenuEntry{"mnuStrumenti", "mnuStrumentiChiudiTutto", "Chiudi tutte le finestre", T, Show::Tool},
    MenuEntry{"mnuStrumenti", "mnuStrumentiBarrette", "Barrette numeriche", L, O, "frmTessardi"},
    MenuEntry{"mnuStrumenti", "mnuStrumentiProgressioni", "Progressioni", L, O, "frmProgressioni"},
    MenuEntry{"mnuStrumenti", "mnuStrumentiCombinazioni", "Calcolo combinazioni", T, O, "frmCalcoloCombinazioni"},
    MenuEntry{"mnuStrumenti", "mnuStrumentiTabellaVincite", "Tabella delle vincite", L, O, "frmVincite"},
    MenuEntry{"mnuStrumenti", "mnuStrumentiGrafico", "Grafico ritardi e frequenze", L, O, "frmGrafico"},
    MenuEntry{"mnuStrumenti", "mnuStrumentiGrafico10eLotto", "Grafico ritardi e frequenze", D, O, "frmGrafico10eLotto"},
    MenuEntry{"mnuStrumenti", "mnuStrumentiGraficoSuperEnalotto", "Grafico ritardi e frequenze", S, O, "frmGraficoSuper"},
    MenuEntry{"mnuStrumenti", "mnuHelpBar2", "-", T, Show::Separator},
    MenuEntry{"mnuStrumenti", "mnuStrumentiRestrizioni", "Restrizioni di ricerca...", T, Show::ModalNoOwner, "frmOpzioni"},
    MenuEntry{"mnuStrumenti", "mnuStrumentiOpzioni", "Opzioni...", T, O, "frmEsclusioni"},
    MenuEntry{"mnuStrumenti", "mnuStrumentiWeb", "Sito web Quintara", T, Show::Tool},
    MenuEntry{"mnuStrumenti", "mnuStrumentiUrl", "Url predefinita", T, Show::ModalNoOwner, "frmUrl"},
    MenuEntry{"mnuStrumenti", "mnuColori", "Colori", T, O, "frmColori"},
    MenuEntry{"mnuStrumenti", "mnuhelpbar3", "-", T, Show::Separator},
    MenuEntry{"mnuStrumenti", "mnuStrumentiPannello", "Ripristino di tutti i pannelli", T, Show::Tool},
    MenuEntry{"mnuStrumenti", "mnuStrumentiRipristinoImpostazioni", "Ripristino impostazioni iniziali", L, Show::Tool},

    // Aiuto
    MenuEntry{"mnuhelp", "mnuHelpContents", "&Sommario", T, Show::Tool},
    MenuEntry{"mnuhelp", "mnuHelpSearchForHelpOn", "&Cerca argomento...", T, Show::Tool},
    MenuEntry{"mnuhelp", "mnuHelpBar0", "-", T, Show::Separator},
    MenuEntry{"mnuhelp", "mnuHelpAbout", "&Informazioni su ", T, Show::ModalOwned, "frmAboutMe"},
};
// clang-format on

} // namespace

std::span<const MenuBarEntry> MenuBar() { return kMenuBar; }
std::span<const MenuEntry> MenuEntries() { return kEntries; }

} // namespace shell
