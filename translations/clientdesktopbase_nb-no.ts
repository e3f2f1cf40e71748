<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Når du konfigurerer en proxy med et skript for automatisk konfigurasjon, må du velge et skript. Skriv inn en URL, og prøv på nytt.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Kunne ikke bruke proxyinnstillingene</translation>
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
        <translation>Kobler til...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Økt-ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Navnet ditt</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Koble til</translation>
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
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Trenger du hjelp?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Personvernerklæring</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>En løsning fra &lt;b&gt;Orbano&lt;/b&gt;</translation>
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
        <translation>Delte elementer</translation>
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
        <translation>Viskelær</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Ta bilde</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>En lærer modererer denne økten</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Du kan styre hovedskjermen herfra</translation>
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
        <translation>Venter på %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Den delte skjermen vises her</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Skjermen til %1 vises nå på hovedskjermen i rommet</translation>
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
        <translation>Flere deltakere vises på hovedskjermen</translation>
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
        <translation>Strømming</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Demp denne enheten under skjermdeling</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Når dette er slått på, dempes lyden på denne enheten under skjermdeling. Lyden spilles fortsatt av via hovedskjermen.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-styring</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Slå på touchback slik at du kan styre enheten din fra hovedskjermen.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Høy bildefrekvens</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Når dette er slått på, strømmer denne enheten med høyere bildefrekvens.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Merk: Appen på hovedskjermen bør oppdateres til nyeste versjon.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Velg strømmekvalitet:</translation>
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
        <translation>En ny versjon er tilgjengelig</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) er nå tilgjengelig – du har %5 (%3 %4) installert.</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Minn meg på det senere</translation>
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
        <translation>Markør</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENY</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Forlater økten...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Er du sikker på at du vil forlate denne økten nå?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Du kan bli med igjen med økt-ID-en til økten er avsluttet. Last ned de delte elementene du trenger, før du forlater økten.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Forlat økten</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Avslutt %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Er du sikker på at du vil forlate denne økten og avslutte %1?</translation>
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
        <translation>Deltakere</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rutenettvisning</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Vis opptil %1 deltakere på hovedskjermen samtidig.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Fjern deltaker</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Er du sikker på at du vil fjerne %1 fra økten?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Rutenettvisning kan ikke brukes mens fjernstyring er aktiv.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>For å åpne rutenettvisning må du stoppe styringen av hovedskjermen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoer</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Koblinger</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Laster opp...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Del en fil</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Del en kobling</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Del medier</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Bilder og videoer</translation>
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
        <translation>Bilde</translation>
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
        <translation>%1 er lastet ned</translation>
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
        <translation>Noen har invitert deg til å dele skjermen din på hovedskjermen i møterommet for økten.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Hva vil du gjøre?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Du er invitert til å dele</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Noen har invitert deg til å dele skjermen din på hovedskjermen.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Skjermen din vises i rutenettet på hovedskjermen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sett på pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Raskere og mer stabil ytelse&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Strømmekvaliteten er satt til 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Høyere kvalitet, kan gi tregere ytelse&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Strømmekvaliteten er satt til 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Skjermen din vises på hovedskjermen i rommet</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Moderatoren godkjente ikke skjermen din</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Del skjermen din på hovedskjermen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nå</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Del skjermen din i rutenettet på hovedskjermen</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Start presentasjonen</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Stopp sendingen for å bli med i en annen økt</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Stopp sendingen for å forlate økten</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Du har stoppet presentasjonen</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Endre språk (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Språket i appen blir satt til %1. Klikk på Bruk for å bekrefte endringen.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Språkvalg:</translation>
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
        <translation>Økten har nådd maksimalt antall deltakere.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Hovedskjermen støtter ikke pålogging som lærer.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Påloggingen din kunne ikke bekreftes. Logg på igjen.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Pålogging avslått</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Kontoen din har ikke tillatelse til å moderere denne økten.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Tilkoblingsproblem</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Tilkoblingen til hovedskjermen ble brutt.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Det oppstod en uventet feil. Prøv på nytt.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Moderatormodus er på</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Vi trenger tillatelse fra deg</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Du gir tillatelse til skjermopptak under Innstillinger - Sikkerhet og personvern ...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, skjønner</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Gi tilgang til det lokale nettverket for å finne skjermer i nærheten.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillat</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Moderatoren slipper deg inn snart</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Velg hva du vil dele</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Hele skjermen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skjerm</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Vinduer (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Skjermen din sendes til hovedskjermen.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Tilgjengelige skjermer</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Vi har funnet &lt;b&gt;1&lt;/b&gt; skjerm i nærheten</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Vi har funnet &lt;b&gt;%1&lt;/b&gt; skjermer i nærheten</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Bli med</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Vis opptil %1 deltakere på hovedskjermen.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Med moderatormodus godkjenner du hva som vises på hovedskjermen.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Oppdater hovedskjermen for å bruke moderatormodus.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Oppdater hovedskjermen for å moderere denne økten.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Ubegrensede tilkoblinger støttes ennå ikke av denne skjermen.</translation>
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
        <translation>Venter på godkjenning</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Koble til økten for å dele skjermen din.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Styr økten din</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Inviter deltakere til å dele, og ta kontroll over økten din</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>f.eks. Ola Nordmann</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Logg på som lærer</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Skriv inn ID-en som vises på hovedskjermen</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Skriv inn et navn – det kan være hva du vil</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Ingen presenterer akkurat nå</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Vent litt, eller bli den første som presenterer...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Inviter en deltaker</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Skjerm presenteres...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(deg)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Rutenettvisning er slått på</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Finn innstillinger automatisk</translation>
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
        <translation>Hvis proxyen krever passord:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Ufullstendige proxyopplysninger</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Når du konfigurerer en proxy manuelt, er ‘Vertsadresse’ og ‘Port’ obligatoriske felt. Skriv inn proxyopplysningene dine, og prøv på nytt.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Når du konfigurerer en proxy manuelt, må du skrive inn brukernavn og passord. Kontroller opplysningene, og prøv på nytt.</translation>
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
        <translation>Vil du laste den ned nå?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Dette tar bare et øyeblikk...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Last ned oppdateringen</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Laster ned oppdateringen...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Denne oppdateringen er påkrevd: Klienten kan ikke brukes før den er installert.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Oppdateringen er lastet ned og bekreftet.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installer oppdateringen</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Oppdateringen kunne ikke lastes ned</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Det finnes en oppdatering for %1 solitra-klienten. Gå til %2 for å få den nyeste versjonen.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Noen andre presenterer nå. Klikk på ‘Bli presentatør’ hvis du vil ta over og dele skjermen din på hovedskjermen i møterommet.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Bli presentatør</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Avslutt rutenettvisning</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Lagt til i rutenettet</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Merk: Når du inviterer noen til å dele, avsluttes alt som er aktivt på hovedskjermen.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Inviter en deltaker til å dele skjermen sin.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Bekreft tilkoblingen</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Du må bekrefte tilkoblingen på hovedskjermen før du kan styre denne økten.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Angi deg selv som moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Angi deg selv som moderator på hovedskjermen for å styre denne økten.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ja, fjern</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Hvis du avslutter rutenettvisning, stoppes skjermdelingen for alle deltakere. Er du sikker på at du vil avslutte og gå tilbake til startsiden på hovedskjermen? </translation>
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
        <translation>Stopp styringen</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Legg til</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Flere deltakere kan dele skjermen sin samtidig.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Skjermdeling…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Du deler skjermen din i rutenettvisning.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Sett deling på pause</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Fortsett delingen</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Stopp delingen</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Skjermdeling satt på pause…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Skjermen din er skjult i rutenettvisningen og vises ikke på hovedskjermen.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Ytelse</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Angi standard strømmekvalitet:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Husk valget mitt, og bruk det som standard</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Deler skjermen din...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Når delingen er godkjent, vises skjermen din på hovedskjermen</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Skjermdeling avslått</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Skjermdelingen din ble ikke godkjent av moderatoren</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Hovedskjermer</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Økten er full</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Oppdatering kreves</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Det har oppstått et problem</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Fjernet fra økten</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Du ble fjernet fra økten.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Det oppstod et problem</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Identiteten til hovedskjermen er endret</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Hovedskjermen på %1 identifiserer seg annerledes enn sist denne datamaskinen var koblet til den. Dette skjer når skjermen er byttet ut eller installert på nytt, men det kan også bety at en annen enhet utgir seg for å være den.

Ny identitet: %2

Stol bare på den nye identiteten hvis du vet hvorfor den er endret.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Stol på den nye identiteten</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Kjente hovedskjermer</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Ingen hovedskjerm er lagret ennå.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Glem</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Innstillingene ble tilbakestilt</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Innstillingsfilen kunne ikke leses, så innstillingene starter fra standardverdiene. Den skadde filen ble lagret som %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Tilgang til det lokale nettverket kreves</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Venter på invitasjon…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Del lyd</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Starter fjernstyring</translation>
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
        <translation>Fjernstyring stoppet</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Fjernstyring er stoppet på hovedskjermen. Du kan ikke lenger fjernstyre skjermen.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Fjernstyring avsluttet</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Et uventet problem har avsluttet fjernstyringen av hovedskjermen.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problem med fjernstyring</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Det oppstod et problem med å hente bildet fra hovedskjermen for fjernstyring. Prøv på nytt.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Sending fra hovedskjermen</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Se sendingen</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Bli med i økten</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Slå på moderatormodus</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Kunne ikke koble til</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Ubegrensede tilkoblinger støttes ikke ennå</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Velg region</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Velg regionen din for å koble til riktig server.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>USA og resten av verden</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Bare Europa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Kan ikke logge på</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Det oppstod et problem da du logget på kontoen din. Kontakt IT-administratoren din for å få hjelp.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Påloggingen trenger port %1 på denne datamaskinen, men et annet program bruker den. Lukk det programmet, og prøv på nytt.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Kobler til som:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>En forhåndsvisning av det som deles, blir snart tilgjengelig</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Merk: Når du inviterer noen til å dele, avsluttes alt som er aktivt på hovedskjermen</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Det oppstod et problem</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Noe gikk galt. Prøv på nytt.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 er ikke lenger tilgjengelig. Bruker nå %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 er ikke lenger tilgjengelig.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Møte-ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video presenteres...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Denne videoen vises nå på hovedskjermen i rommet</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Nettlenke presenteres...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Denne nettlenken vises nå på hovedskjermen i rommet</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Klar til avspilling</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Spiller av...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Er du sikker på at du vil fjerne alle merknader?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Dette kan ikke angres, merknadene til alle deltakerne blir fjernet</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Del filer og nettlenker med andre deltakere</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Ingenting er delt ennå</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Bli den første til å laste opp en fil eller dele en lenke...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Ingen videoer er delt ennå</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Last opp en videofil fra datamaskinen din...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Ingen lenker er delt ennå</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Del en nettlenke...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Ingen andre filer er delt ennå</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Bli den første til å dele et dokument, en PDF, et bilde osv...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Merk at alle delte elementer fjernes når økten din avsluttes.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Del en fil fra datamaskinen din</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Del en nettlenke eller en nettvideo</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Laster opp video...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Laster opp fil...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Opplastingsfeil!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Opplastingen mislyktes. Prøv igjen</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Opplastingen ble avbrutt!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Opplastingen ble avbrutt. Prøv igjen</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Fil lastes opp...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Er du sikker på at du vil fjerne denne videoen fra de delte elementene?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Dette kan ikke angres og fjernes fra de delte elementene til alle tilkoblede deltakere.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Er du sikker på at du vil fjerne denne nettlenken fra de delte elementene?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Er du sikker på at du vil fjerne denne filen fra de delte elementene?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip-fil</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Bildefil</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Lydfil</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Ren tekstfil</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF-fil</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Velg en fil</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Denne filen kan ikke deles</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Filer av denne typen kan ikke deles. Velg en video, et bilde, en lydfil, et dokument, en PDF eller en zip-fil.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Denne filen er tom eller for stor til å deles. Velg en annen fil.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Denne filen finnes ikke eller kan ikke åpnes. Velg en annen fil.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Del en nettlenke</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Nettstedets URL</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Dette ser ikke ut som en gyldig nettlenke. Prøv igjen</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Legg til lenke</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Filen din kan ikke legges til akkurat nå</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>En annen fil lastes opp til økten. Vent til opplastingen er ferdig, og prøv igjen.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Merknader deaktivert</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderatormodus er aktivert. Merknader kan bare legges til av den nåværende presentatøren og på hovedskjermen.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presentasjon deaktivert</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderatormodus er aktivert. Delte elementer kan bare presenteres fra hovedskjermen.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Rutenettvisning er aktiv, så presentasjon av dette elementet er deaktivert. Hvis du må presentere elementet, må du først gå ut av rutenettvisningen.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Proxyinnstillingene brukes ikke</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>De lagrede proxyinnstillingene kunne ikke brukes: %1. Inntil de virker, kobler appen til uten proxy. Innstillingene beholdes; de prøves på nytt når nettverket endres, og kan kontrolleres under Innstillinger.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>de er ufullstendige</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>skriptet for automatisk konfigurasjon kunne ikke lastes ned</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>skriptet for automatisk konfigurasjon kunne ikke kjøres (det har feil, eller det brukte for lang tid eller for mye minne)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>proxyen kunne ikke nås</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>proxyen krever brukernavn og passord</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>proxyen godtok ikke brukernavnet og passordet</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Skriptet for automatisk konfigurasjon er større enn 4 MiB, så det ble ikke brukt.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>skriptet for automatisk konfigurasjon er større enn 4 MiB</translation>
    </message>
</context>
</TS>
