<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Kun määrität välityspalvelimen automaattisen määrityksen komentosarjalla, sinun on valittava komentosarja. Anna URL-osoite ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Virhe otettaessa välityspalvelimen asetuksia käyttöön</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Virhetyyppi: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Yhdistetään...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Istunnon tunnus</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Nimesi</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Kirjaudu Google-tilillä</translation>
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
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Tarvitsetko apua?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Tietosuojakäytäntö</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>&lt;b&gt;Orbano&lt;/b&gt;-ratkaisu</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Istunto</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Jaetut kohteet</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Poistu</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kynä</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pyyhekumi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Kaappaa</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Opettaja moderoi tätä istuntoa</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Voit ohjata päänäyttöä täältä</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Kutsu</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Etäohjaus</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Odotetaan: %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Jaettu näyttö näkyy tässä</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Käyttäjän %1 näyttöä näytetään parhaillaan huoneen päänäytöllä</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Lopeta esitys</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Valkotaulu</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Päänäytöllä näytetään useita osallistujia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Ääni ja video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Suoratoisto</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Mykistä tämä laite näytön jakamisen ajaksi</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Kun asetus on käytössä, tämän laitteen ääni mykistetään näytön jakamisen ajaksi. Ääni toistetaan edelleen päänäytön kautta.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-ohjaus</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Ota touchback käyttöön, niin voit ohjata laitettasi päänäytöltä.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Suuri kuvataajuus</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Kun asetus on käytössä, tämä laite suoratoistaa suuremmalla kuvataajuudella.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Huomautus: Päänäytön sovellus kannattaa päivittää uusimpaan versioon.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Välityspalvelin</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Valitse suoratoiston laatu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ei välityspalvelinta</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Välityspalvelimen tyyppi</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Palvelimen osoite</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Uusi versio on saatavilla</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) on nyt saatavilla – asennettuna on %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Muistuta myöhemmin</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Osoitin</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>VALIKKO</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Poistutaan istunnosta...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Haluatko varmasti poistua istunnosta nyt?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Voit liittyä uudelleen istunnon tunnuksella, kunnes istunto päättyy. Lataa tarvitsemasi jaetut kohteet ennen poistumista.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Poistu istunnosta</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Sulje %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Haluatko varmasti poistua istunnosta ja sulkea sovelluksen %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 esittää</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Jaa näyttöni</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Jaa näyttösi</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Osallistujat</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Ruudukkonäkymä</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Näytä päänäytöllä enintään %1 osallistujaa kerralla.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Jaa</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Poista osallistuja</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Haluatko varmasti poistaa käyttäjän %1 istunnosta?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Ruudukkonäkymää ei voi käyttää, kun etäohjaus on käytössä.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Jos haluat avata ruudukkonäkymän, lopeta päänäytön ohjaus.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videot</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Linkit</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Lähetetään...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Jaa tiedosto</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Jaa linkki</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Jaa mediaa</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Kuvat ja videot</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Esitä</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Asiakirja</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkisto</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 ladattu</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Sinut on kutsuttu esittämään</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Joku on kutsunut sinut jakamaan näyttösi istuntohuoneen päänäytölle.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Mitä haluat tehdä?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Sinut on kutsuttu jakamaan</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Joku on kutsunut sinut jakamaan näyttösi päänäytölle.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Näyttösi näkyy päänäytön ruudukossa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nopeampi ja vakaampi suorituskyky&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Suoratoiston laatu on 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Parempi laatu, voi hidastaa suorituskykyä&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Suoratoiston laatu on 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Näyttösi näkyy huoneen päänäytöllä</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Moderaattori ei hyväksynyt näyttöäsi</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Jaa näyttösi päänäytölle</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Jaa näyttösi päänäytön ruudukkoon</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Aloita esitys</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Lopeta yleislähetys, jotta voit liittyä toiseen istuntoon</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Lopeta yleislähetys, jotta voit poistua istunnosta</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Lopetit esityksen</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Vaihda kieli (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Sovelluksen kieleksi vaihdetaan %1. Vahvista muutos valitsemalla Käytä.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Kielen valinta:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Istunnossa on jo enimmäismäärä osallistujia.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Päänäyttö ei tue kirjautumista opettajana.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Kirjautumistasi ei voitu vahvistaa. Kirjaudu uudelleen.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Kirjautuminen estetty</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Tililläsi ei ole oikeutta moderoida tätä istuntoa.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Yhteysongelma</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Yhteys päänäyttöön katkesi.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Tapahtui odottamaton virhe. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Moderaattoritila on käytössä</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Tarvitsemme lupasi</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Voit sallia näytön kaappauksen kohdassa Asetukset - Suojaus ja yksityisyys ...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>Selvä</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Salli pääsy lähiverkkoon, jotta lähellä olevat näytöt löytyvät.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Salli</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Moderaattori päästää sinut pian sisään</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Valitse jaettava</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Näyttö</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Ikkunat (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Näyttösi lähetetään päänäytölle.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Käytettävissä olevat näytöt</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Löysimme lähistöltä &lt;b&gt;1&lt;/b&gt; näytön</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Löysimme lähistöltä &lt;b&gt;%1&lt;/b&gt; näyttöä</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Liity</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Näytä päänäytöllä enintään %1 osallistujaa.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Moderaattoritilassa voit hyväksyä, mitä päänäytöllä näytetään.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Päivitä päänäyttö, jotta voit käyttää moderaattoritilaa.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Päivitä päänäyttö, jotta voit moderoida tätä istuntoa.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Tämä näyttö ei vielä tue rajoittamatonta määrää yhteyksiä.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Hyväksy</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Odottaa hyväksyntää</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Yhdistä istuntoon, niin voit jakaa näyttösi.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Ohjaa istuntoasi</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Kutsu osallistujia jakamaan ja ota istunto hallintaasi</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>esim. Matti Meikäläinen</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Kirjaudu opettajana</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Anna päänäytöllä näkyvä tunnus</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Anna nimi – se voi olla mikä tahansa</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Kukaan ei esitä juuri nyt</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Odota hetki tai ole ensimmäinen esittäjä...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Kutsu osallistuja</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Näyttöä esitetään...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(sinä)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Ruudukkonäkymä on otettu käyttöön</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Tunnista asetukset automaattisesti</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Käytä automaattisen määrityksen komentosarjaa</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Määritä välityspalvelin manuaalisesti</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>Komentosarjan URL-osoite</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Jos välityspalvelin vaatii salasanan:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Välityspalvelimen tiedot ovat puutteelliset</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Kun määrität välityspalvelimen manuaalisesti, ‘Palvelimen osoite’ ja ‘Portti’ ovat pakollisia kenttiä. Anna välityspalvelimen tiedot ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Kun määrität välityspalvelimen manuaalisesti, varmista, että olet antanut käyttäjänimen ja salasanan. Tarkista tiedot ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Onnistui</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Välityspalvelin on määritetty.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Haluatko ladata sen nyt?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Tämä kestää vain hetken...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Lataa päivitys</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Ladataan päivitystä...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Tämä päivitys on pakollinen: asiakasohjelmaa ei voi käyttää ennen kuin päivitys on asennettu.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Päivitys on ladattu ja tarkistettu.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Asenna päivitys</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Päivitystä ei voitu ladata</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Päivitys saatavilla</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>%1 solitra -asiakasohjelmaan on saatavilla päivitys. Hae uusin versio osoitteesta %2.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Joku muu esittää parhaillaan. Valitse ‘Ryhdy esittäjäksi’, jos haluat ottaa ohjat ja jakaa näyttösi kokoushuoneen päänäytölle.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Ryhdy esittäjäksi</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Poistu ruudukkonäkymästä</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Lisätty ruudukkoon</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Huomautus: Kun kutsut jonkun jakamaan, kaikki päänäytöllä käynnissä oleva sisältö lopetetaan.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Kutsu osallistuja jakamaan näyttönsä.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Vahvista yhteys</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Sinun on vahvistettava yhteys päänäytöllä, ennen kuin voit ohjata tätä istuntoa.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Aseta itsesi moderaattoriksi</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Jos haluat ohjata tätä istuntoa, aseta itsesi moderaattoriksi päänäytöllä.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Kyllä, poista</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Ruudukkonäkymästä poistuminen lopettaa kaikkien osallistujien näytön jakamisen. Haluatko varmasti poistua ja palata päänäytön aloitusnäkymään? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Kyllä, poistu</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Lopeta etäohjaus</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Lopeta ohjaus</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Lisää</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Useat osallistujat voivat jakaa näyttönsä samanaikaisesti.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Näyttöä jaetaan…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Jaat näyttösi ruudukkonäkymässä.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Keskeytä jakaminen</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Jatka jakamista</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Lopeta jakaminen</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Näytön jakaminen keskeytetty…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Näyttösi on piilotettu ruudukkonäkymästä, eikä se näy päänäytöllä.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Suorituskyky</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Määritä suoratoiston oletuslaatu:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Muista valintani ja aseta se oletukseksi</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Näyttöäsi jaetaan...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Kun jakaminen on hyväksytty, näyttösi näkyy päänäytöllä</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Näytön jakaminen hylätty</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderaattori ei hyväksynyt näyttösi jakamista</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Päänäytöt</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Istunto on täynnä</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Päivitys vaaditaan</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Ilmeni ongelma</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Poistettu istunnosta</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Sinut poistettiin istunnosta.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Havaittiin ongelma</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Päänäytön identiteetti on muuttunut</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Päänäyttö osoitteessa %1 tunnistautuu eri tavalla kuin silloin, kun tämä tietokone viimeksi liittyi siihen. Näin käy, kun näyttö on vaihdettu tai asennettu uudelleen, mutta se voi myös tarkoittaa, että jokin toinen laite esiintyy tämän näytön nimissä.

Uusi identiteetti: %2

Luota uuteen identiteettiin vain, jos tiedät, miksi se on muuttunut.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Luota uuteen identiteettiin</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Tunnetut päänäytöt</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Päänäyttöjä ei ole vielä muistissa.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Unohda</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Asetukset palautettiin</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Asetustiedostoa ei voitu lukea, joten asetukset palautettiin oletusarvoihin. Vioittunut tiedosto säilytettiin nimellä %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Pääsy lähiverkkoon vaaditaan</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Odotetaan kutsua…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Jaa ääni</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Käynnistetään etäohjausta</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Näyttöä ohjataan</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>Tunnus: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Etäohjaus lopetettu</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Etäohjaus on lopetettu päänäytöllä. Et voi enää ohjata näyttöä etänä.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Etäohjaus päättyi</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Odottamaton ongelma päätti päänäytön etäohjauksen.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Etäohjauksen ongelma</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Päänäytön kuvan hakemisessa etäohjausta varten ilmeni ongelma. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Päänäytön yleislähetys</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Katso yleislähetystä</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Liity istuntoon</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Ota moderaattoritila käyttöön</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Yhdistäminen epäonnistui</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Rajoittamatonta määrää yhteyksiä ei vielä tueta</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Valitse alueesi</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Valitse alueesi, jotta yhteys muodostetaan oikeaan palvelimeen.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Yhdysvallat ja muu maailma</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Vain Eurooppa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Kirjautuminen ei onnistu</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Tiliisi kirjautumisessa ilmeni ongelma. Pyydä apua IT-järjestelmänvalvojalta.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Kirjautuminen tarvitsee tämän tietokoneen portin %1, mutta toinen ohjelma käyttää sitä. Sulje kyseinen ohjelma ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Yhdistetään käyttäjänä:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Jaetun sisällön esikatselu on pian saatavilla</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Huomautus: Kun kutsut jonkun jakamaan, kaikki päänäytöllä käynnissä oleva sisältö lopetetaan</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Ilmeni ongelma</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Jokin meni vikaan. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 ei ole enää käytettävissä. Nyt käytössä on %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 ei ole enää käytettävissä.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Kokouksen tunnus: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Videota esitetään...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Tämä video näkyy parhaillaan huoneen päänäytöllä</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Verkkolinkkiä esitetään...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Tämä verkkolinkki näkyy parhaillaan huoneen päänäytöllä</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Valmis toistettavaksi</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Toistetaan...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Haluatko varmasti tyhjentää kaikki merkinnät?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Tätä ei voi kumota, kaikkien osallistujien merkinnät poistetaan</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Jaa tiedostoja ja verkkolinkkejä muiden osallistujien kanssa</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Mitään ei ole vielä jaettu</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Lataa ensimmäisenä tiedosto tai jaa linkki...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Videoita ei ole vielä jaettu</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Lataa videotiedosto tietokoneeltasi...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Linkkejä ei ole vielä jaettu</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Jaa verkkolinkki...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Muita tiedostoja ei ole vielä jaettu</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Jaa ensimmäisenä asiakirja, PDF, kuva tms...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Huomaa, että kaikki jaetut kohteet poistetaan, kun istuntosi päättyy.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Jaa tiedosto tietokoneeltasi</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Jaa verkkolinkki tai verkkovideo</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Ladataan videota...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Ladataan tiedostoa...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Latausvirhe!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Lataus epäonnistui. Yritä uudelleen</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Lataus peruutettu!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Lataus peruutettu. Yritä uudelleen</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Tiedostoa ladataan...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Haluatko varmasti poistaa tämän videon jaetuista kohteista?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Tätä ei voi kumota, ja kohde poistetaan kaikkien yhdistettyjen osallistujien jaetuista kohteista.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Haluatko varmasti poistaa tämän verkkolinkin jaetuista kohteista?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Haluatko varmasti poistaa tämän tiedoston jaetuista kohteista?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip-tiedosto</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Kuvatiedosto</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Äänitiedosto</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Pelkkä tekstitiedosto</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF-tiedosto</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Valitse tiedosto</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Tätä tiedostoa ei voi jakaa</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Tämän tyyppisiä tiedostoja ei voi jakaa. Valitse video, kuva, äänitiedosto, asiakirja, PDF tai zip-tiedosto.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Tämä tiedosto on tyhjä tai liian suuri jaettavaksi. Valitse toinen tiedosto.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Tätä tiedostoa ei löydy tai sitä ei voi avata. Valitse toinen tiedosto.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Jaa verkkolinkki</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Verkkosivuston URL</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Tämä ei näytä kelvolliselta verkkolinkiltä. Yritä uudelleen</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Lisää linkki</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Tiedostoasi ei voi lisätä juuri nyt</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Istuntoon ladataan parhaillaan toista tiedostoa. Odota, että lataus valmistuu, ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Merkinnät poistettu käytöstä</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderaattoritila on käytössä. Merkintöjä voivat lisätä vain nykyinen esittäjä ja päänäyttö.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Esittäminen poistettu käytöstä</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderaattoritila on käytössä. Jaettuja kohteita voi esittää vain päänäytöltä.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Ruudukkonäkymä on käytössä, joten tämän kohteen esittäminen on poistettu käytöstä. Jos haluat esittää kohteen, poistu ensin ruudukkonäkymästä.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Välityspalvelimen asetukset eivät ole käytössä</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Tallennettuja välityspalvelimen asetuksia ei voitu käyttää: %1. Kunnes ne toimivat, sovellus muodostaa yhteyden ilman välityspalvelinta. Asetukset säilytetään; niitä kokeillaan uudelleen, kun verkko vaihtuu, ja ne voi tarkistaa kohdassa Asetukset.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>ne ovat puutteelliset</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>automaattisen määrityksen komentosarjaa ei voitu ladata</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>automaattisen määrityksen komentosarjaa ei voitu suorittaa (siinä on virheitä, tai sen suorittaminen kesti liian kauan tai vei liikaa muistia)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>välityspalvelimeen ei saatu yhteyttä</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>välityspalvelin vaatii käyttäjänimen ja salasanan</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>välityspalvelin ei hyväksynyt käyttäjänimeä ja salasanaa</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Automaattisen määrityksen komentosarja on yli 4 MiB, joten sitä ei käytetty.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>automaattisen määrityksen komentosarja on yli 4 MiB</translation>
    </message>
</context>
</TS>
