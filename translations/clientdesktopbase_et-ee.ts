<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Kui seadistate puhverserveri automaatse konfigureerimise skriptiga, peate valima skripti. Sisestage URL ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Viga puhverserveri sätete rakendamisel</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Vea tüüp: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Ühendamine...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Seansi ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Teie nimi</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ühenda</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Logi sisse Google&apos;iga</translation>
    </message>
    <message>
        <source>v%1.%2</source>
        <translation>v%1.%2</translation>
    </message>
    <message>
        <source> - %1 / %2</source>
        <translation> - %1 / %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Vajate abi?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privaatsuspoliitika</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>&lt;b&gt;Orbano&lt;/b&gt; lahendus</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Seanss</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Jagatud üksused</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pliiats</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Kustutuskumm</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tühjenda</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Jäädvusta</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Õpetaja modereerib seda seanssi</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Saate põhiekraani siit juhtida</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Kutsu</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Kaugjuhtimine</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Oodatakse: %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Jagatud ekraan kuvatakse siin</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Kasutaja %1 ekraani näidatakse praegu ruumi põhiekraanil</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Lõpeta esitlus</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Valge tahvel</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Põhiekraanil näidatakse mitut osalejat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Heli ja video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Voogesitus</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Vaigista see seade ekraani jagamise ajal</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Kui see on lubatud, vaigistatakse selle seadme heli ekraani jagamise ajaks. Heli esitatakse endiselt põhiekraani kaudu.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-juhtimine</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Lubage touchback, et saaksite oma seadet põhiekraanilt juhtida.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Kõrge kaadrisagedus</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Kui see on lubatud, voogesitab see seade kõrgema kaadrisagedusega.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Märkus. Põhiekraani rakendus tuleks värskendada uusimale versioonile.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Puhverserver</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Valige voogesituse kvaliteet:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Puhverserverit pole</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Puhverserveri tüüp</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Hosti aadress</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Rakenda</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Saadaval on uus versioon</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) on nüüd saadaval – teil on installitud %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Tuleta hiljem meelde</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Heli</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kursor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÜÜ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Seansist lahkumine...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Kas soovite kindlasti sellest seansist kohe lahkuda?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Seansi ID abil saate uuesti liituda, kuni seanss pole lõppenud. Enne lahkumist laadige alla kõik jagatud üksused, mida vajate.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Lahku seansist</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Sulge %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Kas soovite kindlasti sellest seansist lahkuda ja rakenduse %1 sulgeda?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 esitleb</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Jaga minu ekraani</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Jagage oma ekraani</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Osalejad</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Ruudustikuvaade</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Kuvage põhiekraanil korraga kuni %1 osalejat.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Jaga</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Eemalda osaleja</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Kas soovite kindlasti osaleja %1 seansist eemaldada?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eemalda</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Ruudustikuvaadet ei saa kasutada, kui kaugjuhtimine on aktiivne.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Ruudustikuvaate avamiseks peate põhiekraani juhtimise lõpetama.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Lõpeta</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videod</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Lingid</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muu</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Üleslaadimine...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Jaga faili</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Jaga linki</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Jaga meediat</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Fotod ja videod</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Esitle</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arhiiv</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Pilt</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Heli</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laadi alla</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 on alla laaditud</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Teid on kutsutud esitlema</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Keegi on kutsunud teid jagama oma ekraani seansiruumi põhiekraanile.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Mida soovite teha?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Teid on kutsutud jagama</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Keegi on kutsunud teid jagama oma ekraani põhiekraanile.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Teie ekraani näidatakse põhiekraani ruudustikus</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Peata</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kiirem ja stabiilsem jõudlus&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Voogesituse kvaliteediks on seatud 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kõrgem kvaliteet, võib jõudlust aeglustada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Voogesituse kvaliteediks on seatud 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Teie ekraani näidatakse ruumi põhiekraanil</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Moderaator ei kiitnud teie ekraani heaks</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Jagage oma ekraani põhiekraanile</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Mitte praegu</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Jagage oma ekraani põhiekraani ruudustikku</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Alusta esitlust</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Teise seansiga liitumiseks lõpetage ülekanne</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Seansist lahkumiseks lõpetage ülekanne</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Lõpetasite esitluse</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Muuda keelt (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Rakenduse keeleks määratakse %1. Muudatuse kinnitamiseks klõpsake nuppu Rakenda.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Keele valik:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Seanss on jõudnud osalejate maksimumarvuni.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Põhiekraan ei toeta õpetajana sisselogimist.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Teie sisselogimist ei saanud kinnitada. Logige uuesti sisse.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Sisselogimisest keelduti</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Teie kontol pole lubatud seda seanssi modereerida.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Ühenduse probleem</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Ühendus põhiekraaniga katkes.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Ilmnes ootamatu tõrge. Proovige uuesti.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Moderaatorirežiim on sees</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Vajame teie luba</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Ekraani jäädvustamise loa andmiseks avage Sätted - Turve ja privaatsus ...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>Selge</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Läheduses olevate ekraanide leidmiseks lubage juurdepääs kohtvõrgule.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Luba</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Moderaator laseb teid peagi sisse</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Valige, mida jagada</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Kogu ekraan</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekraan</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Aknad (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Teie ekraan kantakse üle põhiekraanile.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Saadaolevad ekraanid</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Leidsime läheduses &lt;b&gt;1&lt;/b&gt; ekraani</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Leidsime läheduses &lt;b&gt;%1&lt;/b&gt; ekraani</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Liitu</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Kuvage põhiekraanil kuni %1 osalejat.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Moderaatorirežiimis saate heaks kiita, mida põhiekraanil näidatakse.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Moderaatorirežiimi kasutamiseks värskendage põhiekraani.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Selle seansi modereerimiseks värskendage põhiekraani.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>See ekraan ei toeta veel piiramatut arvu ühendusi.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Kiida heaks</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Keeldu</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Ootab heakskiitu</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Ekraani jagamiseks looge ühendus seansiga.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Juhtige oma seanssi</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Kutsuge osalejaid jagama ja võtke oma seanss enda kontrolli alla</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>nt Mari Maasikas</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Logi sisse õpetajana</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Sisestage põhiekraanil kuvatud ID</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Sisestage nimi, see võib olla mis tahes</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Praegu ei esitle keegi</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Oodake veidi või esitlege esimesena...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Kutsu osaleja</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Ekraani esitletakse...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(teie)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Ruudustikuvaade on lubatud</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Tuvasta sätted automaatselt</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Kasuta automaatse konfigureerimise skripti</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Seadista puhverserver käsitsi</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>Skripti URL</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Kui puhverserver nõuab parooli:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Puhverserveri andmed on puudulikud</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Puhverserveri käsitsi seadistamisel on ‘Hosti aadress’ ja ‘Port’ kohustuslikud väljad. Sisestage puhverserveri andmed ja proovige uuesti.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Puhverserveri käsitsi seadistamisel veenduge, et olete sisestanud kasutajanime ja parooli. Kontrollige andmeid ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Õnnestus</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Puhverserver on seadistatud.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Kas soovite selle kohe alla laadida?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>See võtab vaid hetke...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Laadi värskendus alla</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Värskenduse allalaadimine...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>See värskendus on kohustuslik: klienti ei saa enne selle installimist kasutada.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Värskendus on alla laaditud ja kontrollitud.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installi värskendus</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Värskendust ei saanud alla laadida</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Värskendus on saadaval</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Rakenduse %1 solitra kliendi jaoks on saadaval värskendus. Uusima versiooni saamiseks külastage aadressi %2.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Praegu esitleb keegi teine. Kui soovite juhtimise üle võtta ja jagada oma ekraani koosolekuruumi põhiekraanile, klõpsake nuppu ‘Hakka esitlejaks’.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Hakka esitlejaks</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Välju ruudustikuvaatest</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Ruudustikku lisatud</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Märkus. Kui kutsute kellegi jagama, lõpetatakse kõik, mis on põhiekraanil parajasti aktiivne.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Kutsuge osaleja oma ekraani jagama.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Kinnitage ühendus</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Enne selle seansi juhtimist peate ühenduse põhiekraanil kinnitama.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Määrake end moderaatoriks</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Selle seansi juhtimiseks määrake end põhiekraanil moderaatoriks.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Jah, eemalda</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Ruudustikuvaatest väljumine lõpetab kõigi osalejate ekraani jagamise. Kas soovite kindlasti väljuda ja naasta põhiekraani avakuvale? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Jah, välju</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Lõpeta kaugjuhtimine</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Lõpeta juhtimine</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Lisa</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Mitu osalejat saab korraga oma ekraani jagada.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Ekraani jagamine…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Jagate oma ekraani ruudustikuvaates.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Peata jagamine</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Jätka jagamist</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Lõpeta jagamine</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Ekraani jagamine on peatatud…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Teie ekraan on ruudustikuvaates peidetud ega ole põhiekraanil nähtav.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Jõudlus</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Määrake voogesituse vaikekvaliteet:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Kinnita</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Jäta minu valik meelde ja määra vaikeväärtuseks</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Teie ekraani jagatakse...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Pärast heakskiitu näidatakse teie ekraani põhiekraanil</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Ekraani jagamisest keelduti</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderaator ei kiitnud teie ekraani jagamist heaks</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Põhiekraanid</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Seanss on täis</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Vajalik on värskendus</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Ilmnes probleem</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Seansist eemaldatud</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Teid eemaldati seansist.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Tekkis probleem</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Põhiekraani identiteet on muutunud</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Põhiekraan aadressil %1 tuvastab end teisiti kui eelmisel korral, kui see arvuti sellega ühendust võttis. Nii juhtub siis, kui ekraan on välja vahetatud või uuesti installitud, kuid see võib tähendada ka seda, et mõni muu seade esineb selle ekraanina.

Uus identiteet: %2

Usaldage uut identiteeti ainult siis, kui teate, miks see muutus.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Usalda uut identiteeti</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Tuntud põhiekraanid</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Ühtegi põhiekraani pole veel meelde jäetud.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Unusta</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Sätted lähtestati</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Sätete faili ei saanud lugeda, seega kasutatakse vaikesätteid. Kahjustatud fail säilitati nimega %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Vajalik on juurdepääs kohtvõrgule</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Kutse ootamine…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Jaga heli</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Kaugjuhtimise käivitamine</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Ekraani juhtimine</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Kaugjuhtimine on lõpetatud</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Kaugjuhtimine on põhiekraanil lõpetatud. Te ei saa enam ekraani kaugjuhtida.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Kaugjuhtimine lõppes</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Ootamatu probleem lõpetas põhiekraani kaugjuhtimise.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Kaugjuhtimise probleem</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Põhiekraani pildi toomisel kaugjuhtimiseks ilmnes probleem. Proovige uuesti.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Põhiekraani ülekanne</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Vaata ülekannet</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Liitu seansiga</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Luba moderaatorirežiim</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Ühenduse loomine nurjus</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Piiramatut arvu ühendusi veel ei toetata</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Valige oma piirkond</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Õige serveriga ühenduse loomiseks valige oma piirkond.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Ameerika Ühendriigid ja muu maailm</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Ainult Euroopa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Sisselogimine nurjus</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Teie kontole sisselogimisel ilmnes probleem. Abi saamiseks pöörduge oma IT-administraatori poole.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Sisselogimiseks on vaja selle arvuti porti %1, mida kasutab mõni muu programm. Sulgege see programm ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Ühendamine kasutajana:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Jagatava sisu eelvaade on peagi saadaval</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Märkus. Kui kutsute kellegi jagama, lõpetatakse kõik, mis on põhiekraanil parajasti aktiivne</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Ilmnes probleem</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Midagi läks valesti. Proovige uuesti.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 pole enam saadaval. Nüüd kasutatakse seadet %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 pole enam saadaval.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Koosoleku ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Videot esitletakse...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Seda videot näidatakse praegu ruumi peaekraanil</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Veebilinki esitletakse...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Seda veebilinki näidatakse praegu ruumi peaekraanil</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Valmis esitamiseks</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Esitatakse...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Kas soovite kindlasti kõik märkmed kustutada?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Seda ei saa tagasi võtta, kõigi osalejate märkmed eemaldatakse</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Jagage faile ja veebilinke teiste osalejatega</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Midagi pole veel jagatud</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Laadige esimesena üles fail või jagage linki...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Videoid pole veel jagatud</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Laadige oma arvutist üles videofail...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Linke pole veel jagatud</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Jagage veebilinki...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Teisi faile pole veel jagatud</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Jagage esimesena dokumenti, PDF-i, pilti jne...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Pange tähele, et kõik jagatud üksused eemaldatakse, kui teie seanss lõpeb.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Jagage faili oma arvutist</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Jagage veebilinki või veebivideot</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Video üleslaadimine...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Faili üleslaadimine...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Üleslaadimise viga!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Üleslaadimine nurjus. Proovige uuesti</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Üleslaadimine tühistati!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Üleslaadimine tühistati. Proovige uuesti</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Faili laaditakse üles...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Kas soovite kindlasti selle video jagatud üksustest eemaldada?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Seda ei saa tagasi võtta ja see eemaldatakse kõigi ühendatud osalejate jagatud üksustest.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Kas soovite kindlasti selle veebilingi jagatud üksustest eemaldada?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Kas soovite kindlasti selle faili jagatud üksustest eemaldada?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip-fail</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Pildifail</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Helifail</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Lihttekstifail</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF-fail</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Valige fail</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Seda faili ei saa jagada</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Seda tüüpi faile ei saa jagada. Valige video, pilt, helifail, dokument, PDF või zip-fail.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>See fail on tühi või jagamiseks liiga suur. Valige mõni muu fail.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Seda faili ei leitud või seda ei saa avada. Valige mõni muu fail.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Jagage veebilinki</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Veebisaidi URL</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>See ei tundu kehtiva veebilingina. Proovige uuesti</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Lisa link</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Teie faili ei saa praegu lisada</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Seanssi laaditakse üles teist faili. Oodake, kuni üleslaadimine lõpeb, ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Märkmed on keelatud</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderaatorirežiim on lubatud. Märkmeid saavad lisada ainult praegune esitleja ja peaekraan.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Esitlemine on keelatud</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderaatorirežiim on lubatud. Jagatud üksusi saab esitleda ainult peaekraanilt.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Ruudustikuvaade on aktiivne, seega on selle üksuse esitlemine keelatud. Kui peate seda üksust esitlema, väljuge esmalt ruudustikuvaatest.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Puhverserveri sätteid ei kasutata</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Salvestatud puhverserveri sätteid ei saanud kasutada: %1. Kuni need ei tööta, loob rakendus ühenduse ilma puhverserverita. Sätted säilitatakse; neid proovitakse uuesti, kui võrk muutub, ja neid saab kontrollida jaotises Sätted.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>need on puudulikud</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>automaatse konfigureerimise skripti ei saanud alla laadida</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>automaatse konfigureerimise skripti ei saanud käivitada (selles on vigu või selle käitamine võttis liiga kaua aega või liiga palju mälu)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>puhverserveriga ei saanud ühendust</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>puhverserver nõuab kasutajanime ja parooli</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>puhverserver ei aktsepteerinud kasutajanime ja parooli</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Automaatse konfigureerimise skript on suurem kui 4 MiB, seetõttu seda ei kasutatud.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>automaatse konfigureerimise skript on suurem kui 4 MiB</translation>
    </message>
</context>
</TS>
