// A file from an address: what comes whole, what counts as broken, where nobody goes.
#include "servitore/servitore.h"
#include "supporto/prova.h"

#include "platform/network/rete.h"
#include "platform/network/rete_qt.h"
#include "platform/system/guasti.h"
#include "platform/system/shell.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

using namespace Qt::StringLiterals;

class TestRete : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void interi_data();
    void interi();
    void guasti_data();
    void guasti();
    void indirizziVietati_data();
    void indirizziVietati();
    void nessunoRisponde();
    void ilFilePresenteRestaFinoAllaRisposta();
    void diUnErroreRestaLaPagina();
    void laDomandaNonDiceAltro();
    void nienteSiRicorda();
    void certificato_data();
    void certificato();
    void daHttpsNonSiScende();
    void unAltroNomeEUnAltroServer();
    void siFerma();
    void distruttoPrimaNonLasciaIlFile();
    void ilDiscoPieno();
    void senzaTavolaNonSiTrasferisce();
    void ilRespiroDato();
    void ilRestoDellaTavolaResta();

private:
    [[nodiscard]] RichiestaRete Chiedi(const QString& Indirizzo) const;
    FineRete Scarica(const RichiestaRete& Chiesta) const;

    std::unique_ptr<Servitore> Locale;
    QByteArray Grande;
    QString File;
    Rete Prima;
};
PROVA(TestRete);

namespace {

constexpr int AttesaMs = 20000;

}  // namespace

void TestRete::initTestCase()
{
    Locale = std::make_unique<Servitore>();
    QVERIFY(Locale->Pronto());
    for (int i = 0; i < 300000; ++i)
        Grande.append(char(i * 7 + i / 251));
    ScriviFile(Locale->Cartella() + u"grande.bin"_s, Grande);
    ScriviFile(Locale->Cartella() + u"vuoto.bin"_s, {});
}

void TestRete::init()
{
    Prima = InstallaRete({});
    InstallaReteQt({});
    File = NuovaCartella() + u"avuto.bin"_s;
}

void TestRete::cleanup()
{
    InstallaRete(std::move(Prima));
    InstallaShell({});
    guasti::LimiteFile = 0;
}

RichiestaRete TestRete::Chiedi(const QString& Indirizzo) const
{
    RichiestaRete Nuova;
    Nuova.Indirizzo = Indirizzo;
    Nuova.File = File;
    Nuova.Agente = "Calcanova/3.0.14"_ba;
    Nuova.MassimoByte = qint64(1) << 20;
    return Nuova;
}

FineRete TestRete::Scarica(const RichiestaRete& Chiesta) const
{
    const auto Uno = AvviaTrasferimento(Chiesta);
    if (!Uno->Attendi(AttesaMs))
        QTest::qFail("the transfer does not end", __FILE__, __LINE__);
    return Uno->Fine();
}

void TestRete::interi_data()
{
    QTest::addColumn<QString>("Modo");
    QTest::addColumn<QString>("Nome");

    for (const char* Modo : {"piano", "senzalunghezza", "pezzi", "rinvia1", "rinvia3"})
        QTest::newRow(Modo) << QString::fromLatin1(Modo) << u"grande.bin"_s;
    QTest::newRow("empty") << u"piano"_s << u"vuoto.bin"_s;
}

void TestRete::interi()
{
    QFETCH(QString, Modo);
    QFETCH(QString, Nome);
    // A longer one that was there goes whole.
    ScriviFile(File, QByteArray(400000, 'z'));
    const auto Uno = AvviaTrasferimento(Chiedi(Locale->Indirizzo(Modo, Nome)));
    QVERIFY(Uno->Attendi(AttesaMs));
    QCOMPARE(Uno->Fine(), FineRete::Completa);
    const QByteArray Attesi = Nome == u"vuoto.bin" ? QByteArray() : Grande;
    QVERIFY(LeggiFile(File) == Attesi);
    QCOMPARE(Uno->Ricevuti(), Attesi.size());
    if (Modo == u"piano")
        QCOMPARE(Uno->Totale(), Attesi.size());
}

void TestRete::guasti_data()
{
    QTest::addColumn<QString>("Modo");
    QTest::addColumn<FineRete>("Fine");

    QTest::newRow("hangs up at once") << u"chiude"_s << FineRete::Interrotta;
    QTest::newRow("shorter than announced") << u"spezza"_s << FineRete::Interrotta;
    QTest::newRow("an error page cut off") << u"spezza404"_s << FineRete::Interrotta;
    QTest::newRow("never answers") << u"muto"_s << FineRete::Interrotta;
    QTest::newRow("stops half-way") << u"fermo"_s << FineRete::Interrotta;
    QTest::newRow("has no end") << u"infinito"_s << FineRete::TroppoGrande;
    QTest::newRow("announces too much") << u"enorme"_s << FineRete::TroppoGrande;
    QTest::newRow("slower than the whole may last") << u"lento"_s << FineRete::Interrotta;
    QTest::newRow("a fourth change of address") << u"rinvia4"_s << FineRete::Vietata;
    QTest::newRow("to another machine") << u"altrove"_s << FineRete::Vietata;
    QTest::newRow("to another name") << u"incasa"_s << FineRete::Vietata;
    QTest::newRow("to a file") << u"file"_s << FineRete::Vietata;
}

void TestRete::guasti()
{
    QFETCH(QString, Modo);
    QFETCH(FineRete, Fine);
    RichiestaRete Chiesta = Chiedi(Locale->Indirizzo(Modo, u"grande.bin"_s));
    Chiesta.SilenzioMs = 400;
    Chiesta.TotaleMs = Modo == u"lento" ? 600 : 0;
    QElapsedTimer Tempo;
    Tempo.start();
    QCOMPARE(Scarica(Chiesta), Fine);
    QVERIFY2(Tempo.elapsed() < 10000, qPrintable(QString::number(Tempo.elapsed())));
    QVERIFY(!DescriviFine(Fine).isEmpty());
}

void TestRete::indirizziVietati_data()
{
    QTest::addColumn<QString>("Indirizzo");

    QTest::newRow("http elsewhere") << u"http://192.0.2.1/x"_s;
    QTest::newRow("http by a name of this machine") << u"http://localhost/x"_s;
    QTest::newRow("http by a name that begins so") << u"http://127.0.0.1.example/x"_s;
    QTest::newRow("a file") << u"file:///etc/hostname"_s;
    QTest::newRow("another service") << u"ftp://127.0.0.1/x"_s;
    QTest::newRow("with a password") << u"https://tizio:chiave@127.0.0.1/x"_s;
    QTest::newRow("no address") << u"calcanova"_s;
    QTest::newRow("empty") << u""_s;
}

void TestRete::indirizziVietati()
{
    QFETCH(QString, Indirizzo);
    ScriviFile(File, "prima");
    QCOMPARE(Scarica(Chiedi(Indirizzo)), FineRete::Vietata);
    QCOMPARE(LeggiFile(File), "prima"_ba);
}

void TestRete::nessunoRisponde()
{
    Servitore Altro;
    const QString Indirizzo = Altro.Indirizzo(u"piano"_s, u"x"_s);
    Altro.Ferma();
    QCOMPARE(Scarica(Chiedi(Indirizzo)), FineRete::SenzaConnessione);
}

void TestRete::ilFilePresenteRestaFinoAllaRisposta()
{
    ScriviFile(File, "prima");
    RichiestaRete Chiesta = Chiedi(Locale->Indirizzo(u"muto"_s, u"grande.bin"_s));
    Chiesta.SilenzioMs = 300;
    QCOMPARE(Scarica(Chiesta), FineRete::Interrotta);
    QCOMPARE(LeggiFile(File), "prima"_ba);
    // From the first byte on it is gone, and what has come stays.
    Chiesta.Indirizzo = Locale->Indirizzo(u"spezza"_s, u"grande.bin"_s);
    QCOMPARE(Scarica(Chiesta), FineRete::Interrotta);
    QVERIFY(LeggiFile(File) == Grande.left(Grande.size() / 2));
}

void TestRete::diUnErroreRestaLaPagina()
{
    for (const QString& Modo : {u"pagina404"_s, u"pagina500"_s, u"chiave"_s}) {
        QCOMPARE(Scarica(Chiedi(Locale->Indirizzo(Modo, u"grande.bin"_s))), FineRete::Completa);
        QVERIFY(LeggiFile(File).startsWith("<!DOCTYPE html>"));
    }
}

void TestRete::laDomandaNonDiceAltro()
{
    const Servitore Solo;
    ScriviFile(Solo.Cartella() + u"x"_s, "ciao");
    QCOMPARE(Scarica(Chiedi(Solo.Indirizzo(u"piano"_s, u"x"_s))), FineRete::Completa);
    QStringList Voci;
    for (const QByteArray& Riga : Solo.Uditi().trimmed().split('\n'))
        Voci << QString::fromLatin1(Riga.trimmed());
    QCOMPARE(Voci.takeFirst(), u"GET /piano/x HTTP/1.1"_s);
    Voci.sort();
    QVERIFY(Voci.removeOne(u"User-Agent: Calcanova/3.0.14"_s));
    QVERIFY(Voci.removeOne(u"Accept-Language: it"_s));
    QVERIFY(Voci.removeOne(u"Accept-Encoding: identity"_s));
    for (const QString& Voce : Voci)
        QVERIFY2(Voce.startsWith(u"Host: 127.0.0.1") || Voce.startsWith(u"Connection: ") ||
                     Voce == u"Cache-Control: no-cache" || Voce == u"Pragma: no-cache",
                 qPrintable(Voce));
}

void TestRete::nienteSiRicorda()
{
    const QString Indirizzo = Locale->Indirizzo(u"piano"_s, u"cambia.bin"_s);
    for (const QByteArray& Ora : {"uno"_ba, "due"_ba}) {
        ScriviFile(Locale->Cartella() + u"cambia.bin"_s, Ora);
        QCOMPARE(Scarica(Chiedi(Indirizzo)), FineRete::Completa);
        QCOMPARE(LeggiFile(File), Ora);
    }
}

void TestRete::certificato_data()
{
    QTest::addColumn<QString>("Nome");
    QTest::addColumn<bool>("Conosciuto");
    QTest::addColumn<FineRete>("Fine");

    QTest::newRow("known, of this name") << u"IP:127.0.0.1"_s << true << FineRete::Completa;
    QTest::newRow("unknown") << u"IP:127.0.0.1"_s << false << FineRete::Certificato;
    QTest::newRow("of another name") << u"DNS:calcanova.example"_s << true << FineRete::Certificato;
}

void TestRete::certificato()
{
    QFETCH(QString, Nome);
    QFETCH(bool, Conosciuto);
    const QString Fiducia = NuovoCertificato(Nome);
    QVERIFY(!Fiducia.isEmpty());
    const Servitore Cifrato(Fiducia);
    QVERIFY(Cifrato.Pronto());
    ScriviFile(Cifrato.Cartella() + u"x"_s, Grande);
    InstallaReteQt({{}, Conosciuto ? Fiducia + u"cert.pem"_s : QString()});
    QTEST(Scarica(Chiedi(Cifrato.Indirizzo(u"piano"_s, u"x"_s))), "Fine");
    QCOMPARE(EsisteFile(File), Conosciuto && Nome.startsWith(u"IP"));
    if (EsisteFile(File))
        QVERIFY(LeggiFile(File) == Grande);
    else
        QVERIFY2(Cifrato.Uditi().isEmpty(), "nothing is said to a server that is not known");
}

void TestRete::daHttpsNonSiScende()
{
    const QString Fiducia = NuovoCertificato();
    const Servitore Cifrato(Fiducia);
    ScriviFile(Cifrato.Cartella() + u"x"_s, "ciao");
    InstallaReteQt({{}, Fiducia + u"cert.pem"_s});
    QCOMPARE(Scarica(Chiedi(Cifrato.Indirizzo(u"rinvia1"_s, u"x"_s))), FineRete::Completa);
    QCOMPARE(Scarica(Chiedi(Cifrato.Indirizzo(u"giu"_s, u"x"_s))), FineRete::Vietata);
}

void TestRete::unAltroNomeEUnAltroServer()
{
    // The certificate would do for both.
    const QString Fiducia = NuovoCertificato(u"IP:127.0.0.1,IP:127.0.0.2"_s);
    const Servitore Cifrato(Fiducia);
    ScriviFile(Cifrato.Cartella() + u"x"_s, "ciao");
    InstallaReteQt({{}, Fiducia + u"cert.pem"_s});
    const QString AltroNome = Cifrato.Indirizzo(u"piano"_s, u"x"_s).replace(u"127.0.0.1"_s, u"127.0.0.2"_s);
    QCOMPARE(Scarica(Chiedi(AltroNome)), FineRete::Completa);
    QCOMPARE(Scarica(Chiedi(Cifrato.Indirizzo(u"altronome"_s, u"x"_s))), FineRete::Vietata);
    QCOMPARE(Cifrato.Uditi().count("GET "), 2);
}

void TestRete::siFerma()
{
    const auto Uno = AvviaTrasferimento(Chiedi(Locale->Indirizzo(u"lento"_s, u"grande.bin"_s)));
    QTRY_VERIFY(Uno->Ricevuti() > 0);
    QCOMPARE(Uno->Totale(), qint64(1) << 20);
    QVERIFY(!Uno->Attendi(0));
    Uno->Annulla();
    QVERIFY(Uno->Attendi(AttesaMs));
    QCOMPARE(Uno->Fine(), FineRete::Annullata);
    QVERIFY(EsisteFile(File));
}

void TestRete::distruttoPrimaNonLasciaIlFile()
{
    {
        const auto Uno = AvviaTrasferimento(Chiedi(Locale->Indirizzo(u"lento"_s, u"grande.bin"_s)));
        QTRY_VERIFY(Uno->Ricevuti() > 0);
        QVERIFY(EsisteFile(File));
    }
    QVERIFY(!EsisteFile(File));
    // One that had not begun to write leaves the file of somebody else.
    ScriviFile(File, "prima");
    (void)AvviaTrasferimento(Chiedi(Locale->Indirizzo(u"muto"_s, u"grande.bin"_s)));
    QCOMPARE(LeggiFile(File), "prima"_ba);
}

void TestRete::ilDiscoPieno()
{
    guasti::LimiteFile = 1000;
    QCOMPARE(Scarica(Chiedi(Locale->Indirizzo(u"piano"_s, u"grande.bin"_s))), FineRete::Disco);
    guasti::LimiteFile = 0;
    RichiestaRete Altrove = Chiedi(Locale->Indirizzo(u"piano"_s, u"grande.bin"_s));
    Altrove.File = NuovaCartella() + u"non/c'è/x"_s;
    QCOMPARE(Scarica(Altrove), FineRete::Disco);
}

void TestRete::senzaTavolaNonSiTrasferisce()
{
    InstallaRete({});
    const auto Uno = AvviaTrasferimento(Chiedi(Locale->Indirizzo(u"piano"_s, u"grande.bin"_s)));
    QVERIFY(Uno->Attendi(0));
    QCOMPARE(Uno->Fine(), FineRete::SenzaConnessione);
    QVERIFY(!EsisteFile(File));
    QVERIFY(RespiroRete());
}

void TestRete::ilRespiroDato()
{
    InstallaReteQt({[] { return false; }, {}});
    QVERIFY(!RespiroRete());
}

void TestRete::ilRestoDellaTavolaResta()
{
    Shell Tavola;
    int Campane = 0;
    Tavola.Campanello = [&] { ++Campane; };
    InstallaShell(std::move(Tavola));
    InstallaReteQt({});
    Campanello();
    QCOMPARE(Campane, 1);
    QVERIFY(InstallaShell({}).Connesso);
}

#include "TestRete.moc"
