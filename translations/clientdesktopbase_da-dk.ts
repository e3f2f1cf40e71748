<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Når du konfigurerer en proxy med et script til automatisk konfiguration, skal du vælge et script. Angiv en URL, og prøv igen.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Fejl ved anvendelse af proxyindstillinger</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Fejltype: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Opretter forbindelse...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dit navn</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Opret forbindelse</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Log ind med Google</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Brug for hjælp?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privatlivspolitik</translation>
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
        <translation>Session</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Delte elementer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelæder</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Tag billede</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>En lærer modererer denne session</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Du kan styre hovedskærmen herfra</translation>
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
        <translation>Den delte skærm vises her</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Den skærm, %1 deler, vises i øjeblikket på hovedskærmen i lokalet</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Stop præsentation</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Flere deltagere vises på hovedskærmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Lyd og video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Slå lyden fra på denne enhed under skærmdeling</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Når indstillingen er slået til, slås lyden fra på denne enhed under skærmdeling. Lyden afspilles stadig via hovedskærmen.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-styring</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Slå touchback til, så du kan styre din enhed fra hovedskærmen.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Høj billedhastighed</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Når indstillingen er slået til, streamer denne enhed med en højere billedhastighed.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Bemærk: Appen på hovedskærmen bør opdateres til den nyeste version.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Vælg streamingkvalitet:</translation>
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
        <translation>Værtsadresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Der er en ny version tilgængelig</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) er nu tilgængelig – du har %5 (%3 %4) installeret.</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Mind mig om det senere</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 af %2</translation>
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
        <translation>MENU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Forlader sessionen...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Er du sikker på, at du vil forlade denne session nu?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Du kan deltage igen med sessions-id&apos;et, indtil sessionen er slut. Download de delte elementer, du har brug for, før du forlader sessionen.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Forlad session</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Afslut %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Er du sikker på, at du vil forlade denne session og afslutte %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 præsenterer</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Del min skærm</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Del din skærm</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltagere</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Gittervisning</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Vis op til %1 deltagere på hovedskærmen på én gang.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Fjern deltager</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Er du sikker på, at du vil fjerne %1 fra sessionen?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Gittervisning kan ikke bruges, mens fjernstyring er aktiv.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Du skal stoppe styringen af hovedskærmen for at åbne gittervisning.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoer</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Uploader...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Del en fil</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Del et link</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Del medier</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Fotos og videoer</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Præsenter</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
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
        <translation>Billede</translation>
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
        <translation>Download</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 er downloadet</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Du er inviteret til at præsentere</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Nogen har inviteret dig til at dele din skærm på hovedskærmen i sessionslokalet.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Hvad vil du gøre?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Du er inviteret til at dele</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Nogen har inviteret dig til at dele din skærm på hovedskærmen.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Din skærm vises i gitteret på hovedskærmen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sæt på pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hurtigere og mere stabil ydeevne&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Streamingkvaliteten er indstillet til 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Højere kvalitet, kan sænke ydeevnen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Streamingkvaliteten er indstillet til 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Din skærm vises på hovedskærmen i lokalet</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Moderatoren godkendte ikke din skærm</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Del din skærm på hovedskærmen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Del din skærm i gitteret på hovedskærmen</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Start præsentation</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Stop udsendelsen for at deltage i en anden session</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Stop udsendelsen for at forlade sessionen</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Du har stoppet præsentationen</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Skift sprog (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Appens sprog bliver indstillet til %1. Klik på Anvend for at bekræfte ændringen.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Valg af sprog:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Sessionen har nået det maksimale antal deltagere.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Hovedskærmen understøtter ikke login som lærer.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Dit login kunne ikke bekræftes. Log ind igen.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Login afvist</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Din konto har ikke tilladelse til at moderere denne session.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Forbindelsesproblem</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Forbindelsen til hovedskærmen blev afbrudt.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Der opstod en uventet fejl. Prøv igen.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Moderatortilstand er slået til</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Vi har brug for din tilladelse</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Du kan give tilladelse til skærmoptagelse under Indstillinger - Sikkerhed og anonymitet ...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, forstået</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Giv adgang til det lokale netværk for at finde skærme i nærheden.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillad</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Moderatoren lukker dig ind om lidt</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Vælg, hvad du vil dele</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Hele skærmen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skærm</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Vinduer (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Din skærm udsendes til hovedskærmen.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Tilgængelige skærme</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Vi har fundet &lt;b&gt;1&lt;/b&gt; skærm i nærheden</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Vi har fundet &lt;b&gt;%1&lt;/b&gt; skærme i nærheden</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deltag</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Vis op til %1 deltagere på hovedskærmen.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Med moderatortilstand godkender du, hvad der vises på hovedskærmen.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Opdater hovedskærmen for at bruge moderatortilstand.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Opdater hovedskærmen for at moderere denne session.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Ubegrænsede forbindelser understøttes endnu ikke af denne skærm.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Godkend</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Afvis</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Venter på godkendelse</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Opret forbindelse til sessionen for at dele din skærm.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Styr din session</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Inviter deltagere til at dele, og tag styringen af din session</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>f.eks. Jens Hansen</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Log ind som lærer</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Angiv det id, der vises på hovedskærmen</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Angiv et navn – det kan være hvad som helst</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Ingen præsenterer lige nu</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Vent lidt, eller vær den første til at præsentere...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Inviter en deltager</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Skærm præsenteres...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(dig)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Gittervisning er slået til</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Registrer indstillinger automatisk</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Brug script til automatisk konfiguration</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Konfigurer proxy manuelt</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>Script-URL</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Hvis proxyen kræver en adgangskode:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Ufuldstændige proxyoplysninger</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Når du konfigurerer en proxy manuelt, er ‘Værtsadresse’ og ‘Port’ obligatoriske felter. Angiv dine proxyoplysninger, og prøv igen.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Når du konfigurerer en proxy manuelt, skal du sørge for at have angivet dit brugernavn og din adgangskode. Kontrollér oplysningerne, og prøv igen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gennemført</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Din proxy er konfigureret.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Vil du downloade den nu?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Det tager kun et øjeblik...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Download opdatering</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Downloader opdatering...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Denne opdatering er påkrævet: Klienten kan ikke bruges, før den er installeret.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Opdateringen er downloadet og verificeret.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installer opdatering</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Opdateringen kunne ikke downloades</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Opdatering tilgængelig</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Der er en opdatering tilgængelig til %1 solitra-klienten. Gå til %2 for at hente den nyeste version.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>En anden præsenterer lige nu. Klik på ‘Bliv præsentationsvært’, hvis du vil overtage og dele din skærm på hovedskærmen i mødelokalet.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Bliv præsentationsvært</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Afslut gittervisning</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Føjet til gitteret</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Bemærk: Når du inviterer nogen til at dele, afsluttes alt, hvad der er aktivt på hovedskærmen.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Inviter en deltager til at dele sin skærm.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Bekræft din forbindelse</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Du skal bekræfte din forbindelse på hovedskærmen, før du kan styre denne session.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Angiv dig selv som moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Angiv dig selv som moderator på hovedskærmen for at styre denne session.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ja, fjern</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Hvis du afslutter gittervisning, stopper skærmdelingen for alle deltagere. Er du sikker på, at du vil afslutte og vende tilbage til startskærmen på hovedskærmen? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Ja, afslut</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Stop fjernstyring</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Stop styring</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Tilføj</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Flere deltagere kan dele deres skærm på samme tid.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Skærmdeling…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Du deler din skærm i gittervisning.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Sæt deling på pause</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Genoptag deling</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Stop deling</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Skærmdeling sat på pause…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Din skærm er skjult i gittervisningen og kan ikke ses på hovedskærmen.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Ydeevne</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Angiv din standardstreamingkvalitet:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Husk mit valg, og brug det som standard</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Deler din skærm...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Når den er godkendt, vises din skærm på hovedskærmen</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Skærmdeling afvist</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Din skærmdeling blev ikke godkendt af moderatoren</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Hovedskærme</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sessionen er fuld</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Opdatering påkrævet</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Der er opstået et problem</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Fjernet fra sessionen</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Du blev fjernet fra sessionen.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Der opstod et problem</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Hovedskærmens identitet er ændret</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Hovedskærmen på %1 identificerer sig anderledes end sidste gang, denne computer var forbundet til den. Det sker, når skærmen er blevet udskiftet eller geninstalleret, men det kan også betyde, at en anden enhed udgiver sig for at være den.

Ny identitet: %2

Stol kun på den nye identitet, hvis du ved, hvorfor den er ændret.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Stol på den nye identitet</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Kendte hovedskærme</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Ingen hovedskærm er gemt endnu.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Glem</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Indstillingerne blev nulstillet</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Indstillingsfilen kunne ikke læses, så indstillingerne starter fra standardværdierne. Den beskadigede fil blev gemt som %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Adgang til det lokale netværk er påkrævet</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Venter på invitation…</translation>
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
        <translation>Styrer skærm</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>Id: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Fjernstyring stoppet</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Fjernstyring er stoppet på hovedskærmen. Du kan ikke længere fjernstyre skærmen.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Fjernstyring afsluttet</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Et uventet problem har afsluttet fjernstyringen af hovedskærmen.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problem med fjernstyring</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Der opstod et problem med at hente hovedskærmens billede til fjernstyring. Prøv igen.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Udsendelse fra hovedskærmen</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Se udsendelse</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Deltag i session</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Slå moderatortilstand til</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Forbindelsen mislykkedes</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Ubegrænsede forbindelser understøttes endnu ikke</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Vælg din region</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Vælg din region for at oprette forbindelse til den rigtige server.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>USA og resten af verden</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Kun Europa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Kan ikke logge ind</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Der opstod et problem under login på din konto. Kontakt din it-administrator for at få hjælp.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Login kræver port %1 på denne computer, men den bruges af et andet program. Luk programmet, og prøv igen.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Opretter forbindelse som:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Et eksempel på det delte indhold er snart tilgængeligt</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Bemærk: Når du inviterer nogen til at dele, afsluttes alt, hvad der er aktivt på hovedskærmen</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Der opstod et problem</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Noget gik galt. Prøv igen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 er ikke længere tilgængelig. Bruger nu %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 er ikke længere tilgængelig.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Møde-id: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video præsenteres...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Denne video vises lige nu på hovedskærmen i rummet</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Weblink præsenteres...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Dette weblink vises lige nu på hovedskærmen i rummet</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Klar til afspilning</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Afspiller...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Er du sikker på, at du vil rydde alle noter?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Dette kan ikke fortrydes, alle deltageres noter bliver fjernet</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Del filer og weblinks med andre deltagere</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Der er ikke delt noget endnu</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Vær den første til at uploade en fil eller dele et link...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Der er ikke delt nogen videoer endnu</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Upload en videofil fra din computer...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Der er ikke delt nogen links endnu</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Del et weblink...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Der er ikke delt andre filer endnu</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Vær den første til at dele et dokument, en PDF, et billede osv...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Bemærk, at alle delte elementer fjernes, når din session slutter.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Del en fil fra din computer</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Del et weblink eller en webvideo</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Uploader video...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Uploader fil...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Uploadfejl!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Upload mislykkedes. Prøv igen</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Upload annulleret!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Upload annulleret. Prøv igen</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Fil uploades...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Er du sikker på, at du vil fjerne denne video fra de delte elementer?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Dette kan ikke fortrydes og fjernes fra de delte elementer hos alle tilsluttede deltagere.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Er du sikker på, at du vil fjerne dette weblink fra de delte elementer?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Er du sikker på, at du vil fjerne denne fil fra de delte elementer?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip-fil</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Billedfil</translation>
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
        <translation>Vælg en fil</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Denne fil kan ikke deles</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Filer af denne type kan ikke deles. Vælg en video, et billede, en lydfil, et dokument, en PDF eller en zip-fil.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Denne fil er tom eller for stor til at blive delt. Vælg en anden fil.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Denne fil kan ikke findes eller åbnes. Vælg en anden fil.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Del et weblink</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Webstedets URL</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Det ligner ikke et gyldigt weblink. Prøv igen</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Tilføj link</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Din fil kan ikke tilføjes lige nu</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>En anden fil uploades til sessionen. Vent, til uploaden er færdig, og prøv igen.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Noter deaktiveret</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderatortilstand er aktiveret. Noter kan kun tilføjes af den aktuelle præsentationsholder og på hovedskærmen.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Præsentation deaktiveret</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderatortilstand er aktiveret. Delte elementer kan kun præsenteres fra hovedskærmen.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Gittervisning er aktiv, så præsentation af dette element er deaktiveret. Hvis du skal præsentere elementet, skal du først forlade gittervisningen.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Proxyindstillingerne bruges ikke</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>De gemte proxyindstillinger kunne ikke bruges: %1. Indtil de virker, forbinder appen uden proxy. Indstillingerne bevares; de prøves igen, når netværket skifter, og kan kontrolleres under Indstillinger.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>de er ufuldstændige</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>scriptet til automatisk konfiguration kunne ikke hentes</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>scriptet til automatisk konfiguration kunne ikke køres (det indeholder fejl, eller det tog for lang tid eller brugte for meget hukommelse)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>proxyen kunne ikke nås</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>proxyen kræver et brugernavn og en adgangskode</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>proxyen accepterede ikke brugernavnet og adgangskoden</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Scriptet til automatisk konfiguration er større end 4 MiB, så det blev ikke brugt.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>scriptet til automatisk konfiguration er større end 4 MiB</translation>
    </message>
</context>
</TS>
