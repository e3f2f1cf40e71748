<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Når du konfigurerer ein proxy med eit skript for automatisk konfigurasjon, må du velje eit skript. Skriv inn ein URL, og prøv på nytt.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Klarte ikkje å bruke proxyinnstillingane</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Feiltype: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Koplar til...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Økt-ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Namnet ditt</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kople til</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Logg på med Google</translation>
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
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Treng du hjelp?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Personvernerklæring</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Ei løysing frå &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Økt</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Delte element</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penn</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelêr</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Ta bilete</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Ein lærar modererer denne økta</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Du kan styre hovudskjermen herifrå</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Fjernstyring</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Ventar på %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Den delte skjermen blir vist her</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Skjermen til %1 blir no vist på hovudskjermen i rommet</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Stopp presentasjonen</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Fleire deltakarar blir viste på hovudskjermen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Lyd og video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Strøyming</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Demp denne eininga under skjermdeling</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Når dette er slått på, blir lyden dempa på denne eininga under skjermdeling. Lyden blir framleis spelt av via hovudskjermen.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-styring</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Slå på touchback slik at du kan styre eininga di frå hovudskjermen.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Høg biletfrekvens</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Når dette er slått på, strøymer denne eininga med høgare biletfrekvens.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Merk: Appen på hovudskjermen bør oppdaterast til nyaste versjon.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Vel strøymekvalitet:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxytype</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Vertsadresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Ein ny versjon er tilgjengeleg</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) er no tilgjengeleg – du har %5 (%3 %4) installert.</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Minn meg på det seinare</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Peikar</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENY</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Forlèt økta...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Er du sikker på at du vil forlate denne økta no?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Du kan bli med att med økt-ID-en til økta er avslutta. Last ned dei delte elementa du treng, før du forlèt økta.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Forlat økta</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Avslutt %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Er du sikker på at du vil forlate denne økta og avslutte %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 presenterer</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Del skjermen min</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Del skjermen din</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltakarar</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rutenettvising</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Vis opptil %1 deltakarar på hovudskjermen samtidig.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Fjern deltakar</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Er du sikker på at du vil fjerne %1 frå økta?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Rutenettvising kan ikkje brukast medan fjernstyring er aktiv.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>For å opne rutenettvising må du stoppe styringa av hovudskjermen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoar</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Lenkjer</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Anna</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Lastar opp...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Del ei fil</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Del ei lenkje</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Del media</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Bilete og videoar</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenter</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv på nytt</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bilete</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 er lasta ned</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Du er invitert til å presentere</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Nokon har invitert deg til å dele skjermen din på hovudskjermen i møterommet for økta.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Kva vil du gjere?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Du er invitert til å dele</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Nokon har invitert deg til å dele skjermen din på hovudskjermen.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Skjermen din blir vist i rutenettet på hovudskjermen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Set på pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hald fram</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Hald fram</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Raskare og meir stabil yting&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Strøymekvaliteten er sett til 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Høgare kvalitet, kan gje tregare yting&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Strøymekvaliteten er sett til 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Skjermen din blir vist på hovudskjermen i rommet</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Moderatoren godkjende ikkje skjermen din</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Del skjermen din på hovudskjermen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikkje no</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Del skjermen din i rutenettet på hovudskjermen</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Start presentasjonen</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Stopp sendinga for å bli med i ei anna økt</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Stopp sendinga for å forlate økta</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Du har stoppa presentasjonen</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Endre språk (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Språket i appen blir sett til %1. Klikk på Bruk for å stadfeste endringa.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Språkval:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Økta har nådd det høgste talet på deltakarar.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Hovudskjermen støttar ikkje pålogging som lærar.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Pålogginga di kunne ikkje stadfestast. Logg på att.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Pålogging avslått</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Kontoen din har ikkje løyve til å moderere denne økta.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Tilkoplingsproblem</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Tilkoplinga til hovudskjermen vart broten.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Det oppstod ein uventa feil. Prøv på nytt.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Moderatormodus er på</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Vi treng løyve frå deg</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Du gjev løyve til skjermopptak under Innstillingar - Tryggleik og personvern ...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, skjønar</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Gje tilgang til det lokale nettverket for å finne skjermar i nærleiken.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillat</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Moderatoren slepper deg inn snart</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Vel kva du vil dele</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Heile skjermen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skjerm</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Vindauge (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Skjermen din blir sendt til hovudskjermen.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Tilgjengelege skjermar</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Vi har funne &lt;b&gt;1&lt;/b&gt; skjerm i nærleiken</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Vi har funne &lt;b&gt;%1&lt;/b&gt; skjermar i nærleiken</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Bli med</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Vis opptil %1 deltakarar på hovudskjermen.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Med moderatormodus godkjenner du kva som blir vist på hovudskjermen.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Oppdater hovudskjermen for å bruke moderatormodus.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Oppdater hovudskjermen for å moderere denne økta.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Denne skjermen støttar ikkje uavgrensa tilkoplingar enno.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Godkjenn</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Avslå</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Ventar på godkjenning</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Kople til økta for å dele skjermen din.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Styr økta di</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Inviter deltakarar til å dele, og ta kontroll over økta di</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>t.d. Kari Nordmann</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Logg på som lærar</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Skriv inn ID-en som blir vist på hovudskjermen</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Skriv inn eit namn – det kan vere kva du vil</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Ingen presenterer akkurat no</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Vent litt, eller bli den første som presenterer...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Inviter ein deltakar</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Skjerm blir presentert...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(deg)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Rutenettvising er slått på</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Finn innstillingar automatisk</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Bruk skript for automatisk konfigurasjon</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Konfigurer proxy manuelt</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>Skript-URL</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Viss proxyen krev passord:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brukarnamn</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Ufullstendige proxyopplysningar</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Når du konfigurerer ein proxy manuelt, er ‘Vertsadresse’ og ‘Port’ obligatoriske felt. Skriv inn proxyopplysningane dine, og prøv på nytt.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Når du konfigurerer ein proxy manuelt, må du skrive inn brukarnamn og passord. Kontroller opplysningane, og prøv på nytt.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Proxyen er konfigurert.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Vil du laste ho ned no?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Dette tek berre ein augneblink...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Last ned oppdateringa</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Lastar ned oppdateringa...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Denne oppdateringa er påkravd: Klienten kan ikkje brukast før ho er installert.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Oppdateringa er lasta ned og stadfesta.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installer oppdateringa</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Oppdateringa kunne ikkje lastast ned</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Oppdatering tilgjengeleg</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Det finst ei oppdatering for %1 solitra-klienten. Gå til %2 for å få den nyaste versjonen.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Nokon andre presenterer no. Klikk på ‘Bli presentatør’ viss du vil ta over og dele skjermen din på hovudskjermen i møterommet.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Bli presentatør</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Avslutt rutenettvising</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Lagt til i rutenettet</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Merk: Når du inviterer nokon til å dele, blir alt som er aktivt på hovudskjermen, avslutta.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Inviter ein deltakar til å dele skjermen sin.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Stadfest tilkoplinga</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Du må stadfeste tilkoplinga på hovudskjermen før du kan styre denne økta.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Set deg sjølv som moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Set deg sjølv som moderator på hovudskjermen for å styre denne økta.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ja, fjern</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Viss du avsluttar rutenettvisinga, blir skjermdelinga stoppa for alle deltakarar. Er du sikker på at du vil avslutte og gå tilbake til startsida på hovudskjermen? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Ja, avslutt</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Stopp fjernstyring</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Stopp styringa</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Legg til</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Fleire deltakarar kan dele skjermen sin samtidig.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Skjermdeling…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Du deler skjermen din i rutenettvising.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Set deling på pause</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Hald fram med delinga</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Stopp delinga</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Skjermdeling sett på pause…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Skjermen din er skjult i rutenettvisinga og blir ikkje vist på hovudskjermen.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Yting</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Vel standard strøymekvalitet:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Stadfest</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Hugs valet mitt, og bruk det som standard</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Deler skjermen din...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Når delinga er godkjend, blir skjermen din vist på hovudskjermen</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Skjermdeling avslått</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Skjermdelinga di vart ikkje godkjend av moderatoren</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Hovudskjermar</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Økta er full</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Oppdatering krevst</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Det har oppstått eit problem</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Fjerna frå økta</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Du vart fjerna frå økta.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Det oppstod eit problem</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Identiteten til hovudskjermen er endra</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Hovudskjermen på %1 identifiserer seg annleis enn sist denne datamaskina var kopla til han. Dette skjer når skjermen er bytt ut eller installert på nytt, men det kan òg tyde at ei anna eining gjev seg ut for å vere han.

Ny identitet: %2

Stol berre på den nye identiteten viss du veit kvifor han er endra.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Stol på den nye identiteten</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Kjende hovudskjermar</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Ingen hovudskjerm er lagra enno.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Gløym</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Innstillingane vart tilbakestilte</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Innstillingsfila kunne ikkje lesast, så innstillingane startar frå standardverdiane. Den skadde fila vart lagra som %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Tilgang til det lokale nettverket er påkravd</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Ventar på invitasjon…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Del lyd</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Startar fjernstyring</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Styrer skjermen</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Fjernstyring stoppa</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Fjernstyringa er stoppa på hovudskjermen. Du kan ikkje lenger fjernstyre skjermen.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Fjernstyring avslutta</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Eit uventa problem har avslutta fjernstyringa av hovudskjermen.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problem med fjernstyring</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Det oppstod eit problem med å hente biletet frå hovudskjermen for fjernstyring. Prøv på nytt.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Sending frå hovudskjermen</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Sjå sendinga</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Bli med i økta</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Slå på moderatormodus</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Klarte ikkje å kople til</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Uavgrensa tilkoplingar er ikkje støtta enno</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Vel region</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Vel regionen din for å kople til rett tenar.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>USA og resten av verda</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Berre Europa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Kan ikkje logge på</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Det oppstod eit problem då du logga på kontoen din. Kontakt IT-administratoren din for å få hjelp.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Pålogginga treng port %1 på denne datamaskina, men eit anna program bruker han. Lukk det programmet, og prøv på nytt.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Koplar til som:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Ei førehandsvising av det som blir delt, blir snart tilgjengeleg</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Merk: Når du inviterer nokon til å dele, blir alt som er aktivt på hovudskjermen, avslutta</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Det oppstod eit problem</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Noko gjekk gale. Prøv på nytt.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 er ikkje lenger tilgjengeleg. Brukar no %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 er ikkje lenger tilgjengeleg.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Møte-ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video vert presentert...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Denne videoen vert vist på hovudskjermen i rommet no</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Nettlenkje vert presentert...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Denne nettlenkja vert vist på hovudskjermen i rommet no</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Klar til avspeling</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Spelar av...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Er du sikker på at du vil fjerne alle merknadene?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Dette kan ikkje angrast, merknadene til alle deltakarane vert fjerna</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Del filer og nettlenkjer med andre deltakarar</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Ingenting er delt enno</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Ver den første til å lasta opp ei fil eller dela ei lenkje...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Ingen videoar er delte enno</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Last opp ei videofil frå datamaskina di...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Ingen lenkjer er delte enno</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Del ei nettlenkje...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Ingen andre filer er delte enno</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Ver den første til å dela eit dokument, ein PDF, eit bilete osb...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Merk at alle delte element vert fjerna når økta di tek slutt.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Del ei fil frå datamaskina di</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Del ei nettlenkje eller ein nettvideo</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Lastar opp video...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Lastar opp fil...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Opplastingsfeil!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Opplastinga mislukkast. Prøv igjen</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Opplastinga vart avbroten!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Opplastinga vart avbroten. Prøv igjen</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Fil vert lasta opp...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Er du sikker på at du vil fjerne denne videoen frå dei delte elementa?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Dette kan ikkje angrast og vert fjerna frå dei delte elementa til alle tilkopla deltakarar.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Er du sikker på at du vil fjerne denne nettlenkja frå dei delte elementa?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Er du sikker på at du vil fjerne denne fila frå dei delte elementa?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip-fil</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Biletfil</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Lydfil</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Rein tekstfil</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF-fil</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Vel ei fil</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Denne fila kan ikkje delast</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Filer av denne typen kan ikkje delast. Vel ein video, eit bilete, ei lydfil, eit dokument, ein PDF eller ei zip-fil.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Denne fila er tom eller for stor til å delast. Vel ei anna fil.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Denne fila finst ikkje eller kan ikkje opnast. Vel ei anna fil.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Del ei nettlenkje</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Nettstadens URL</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Dette ser ikkje ut som ei gyldig nettlenkje. Prøv igjen</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Legg til lenkje</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Fila di kan ikkje leggjast til akkurat no</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Ei anna fil vert lasta opp til økta. Vent til opplastinga er ferdig, og prøv igjen.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Merknader deaktiverte</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderatormodus er aktivert. Merknader kan berre leggjast til av den noverande presentatøren og på hovudskjermen.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presentasjon deaktivert</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderatormodus er aktivert. Delte element kan berre presenterast frå hovudskjermen.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Rutenettvising er aktiv, så presentasjon av dette elementet er deaktivert. Viss du må presentere elementet, må du først gå ut av rutenettvisinga.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Proxyinnstillingane blir ikkje brukte</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Dei lagra proxyinnstillingane kunne ikkje brukast: %1. Til dei verkar, koplar appen til utan proxy. Innstillingane blir tekne vare på; dei blir prøvde på nytt når nettverket endrar seg, og kan kontrollerast under Innstillingar.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>dei er ufullstendige</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>skriptet for automatisk konfigurasjon kunne ikkje lastast ned</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>skriptet for automatisk konfigurasjon kunne ikkje køyrast (det har feil, eller det brukte for lang tid eller for mykje minne)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>proxyen kunne ikkje nåast</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>proxyen krev brukarnamn og passord</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>proxyen godtok ikkje brukarnamnet og passordet</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Skriptet for automatisk konfigurasjon er større enn 4 MiB, så det vart ikkje brukt.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>skriptet for automatisk konfigurasjon er større enn 4 MiB</translation>
    </message>
</context>
</TS>
