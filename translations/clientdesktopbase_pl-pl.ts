<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Podczas konfigurowania serwera proxy przy użyciu skryptu automatycznej konfiguracji musisz wybrać skrypt. Wprowadź adres URL i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Błąd podczas stosowania ustawień serwera proxy</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Typ błędu: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Identyfikator sesji</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Zaloguj się przez Google</translation>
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
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Potrzebujesz pomocy?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Zasady ochrony prywatności</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Rozwiązanie firmy &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Udostępnione elementy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zrzut</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Nauczyciel moderuje tę sesję</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Możesz sterować wyświetlaczem głównym z tego miejsca</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Zaproś</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Zdalne sterowanie</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Oczekiwanie na: %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Udostępniony ekran pojawi się tutaj</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Ekran użytkownika %1 jest obecnie wyświetlany na wyświetlaczu głównym w sali</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Zatrzymaj prezentację</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Na wyświetlaczu głównym widocznych jest kilku uczestników</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Dźwięk i wideo</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Strumieniowanie</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Wycisz to urządzenie podczas udostępniania ekranu</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Po włączeniu dźwięk tego urządzenia będzie wyciszony podczas udostępniania ekranu. Dźwięk będzie nadal odtwarzany przez wyświetlacz główny.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Sterowanie dotykiem</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Włącz sterowanie dotykiem, aby sterować swoim urządzeniem z wyświetlacza głównego.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Wysoka liczba klatek</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Po włączeniu to urządzenie przesyła strumień z większą liczbą klatek na sekundę.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Uwaga: aplikację na wyświetlaczu głównym należy zaktualizować do najnowszej wersji.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Serwer proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Wybierz jakość strumieniowania:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez serwera proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Typ serwera proxy</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Adres hosta</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Dostępna jest nowa wersja</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>Dostępna jest wersja %1 %2 (%3 %4) – masz zainstalowaną wersję %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Przypomnij mi później</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kursor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Opuszczanie sesji...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Czy na pewno chcesz teraz opuścić tę sesję?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Możesz dołączyć ponownie przy użyciu identyfikatora sesji, dopóki sesja się nie zakończy. Przed wyjściem pobierz wszystkie potrzebne udostępnione elementy.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Opuść sesję</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Zakończ %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Czy na pewno chcesz opuścić tę sesję i zakończyć %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 prezentuje</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Udostępnij mój ekran</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Udostępnij swój ekran</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Widok siatki</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Wyświetlaj jednocześnie do %1 uczestników na wyświetlaczu głównym.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Usuń uczestnika</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Czy na pewno chcesz usunąć użytkownika %1 z sesji?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Widoku siatki nie można używać, gdy aktywne jest zdalne sterowanie.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Aby otworzyć widok siatki, musisz zakończyć sterowanie wyświetlaczem głównym.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Linki</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Przekazywanie...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Udostępnij plik</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Udostępnij link</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Udostępnij multimedia</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Zdjęcia i filmy</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezentuj</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiwum</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Pobrano: %1</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Zaproszono Cię do prezentowania</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Ktoś zaprosił Cię do udostępnienia ekranu na wyświetlaczu głównym w sali sesji.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Zaproszono Cię do udostępniania</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Ktoś zaprosił Cię do udostępnienia ekranu na wyświetlaczu głównym.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Twój ekran jest wyświetlany w siatce na wyświetlaczu głównym</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Szybsze, stabilniejsze działanie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Jakość strumieniowania: 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wyższa jakość, może spowolnić działanie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Jakość strumieniowania: 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Twój ekran jest wyświetlany na wyświetlaczu głównym w sali</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Moderator nie zatwierdził Twojego ekranu</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Udostępnij swój ekran na wyświetlaczu głównym</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Udostępnij swój ekran w siatce na wyświetlaczu głównym</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Rozpocznij prezentację</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Zatrzymaj transmisję, aby dołączyć do innej sesji</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Zatrzymaj transmisję, aby opuścić sesję</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Prezentacja została zatrzymana</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Zmień język (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Język aplikacji zostanie zmieniony na: %1. Kliknij Zastosuj, aby potwierdzić tę zmianę.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Wybór języka:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Sesja osiągnęła maksymalną liczbę uczestników.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Wyświetlacz główny nie obsługuje logowania nauczyciela.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Nie można potwierdzić Twojego logowania. Zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Odmowa logowania</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Twoje konto nie ma uprawnień do moderowania tej sesji.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problem z połączeniem</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Utracono połączenie z wyświetlaczem głównym.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Wystąpił nieoczekiwany błąd. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Tryb moderatora jest włączony</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Potrzebujemy Twojego pozwolenia</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Aby zezwolić na przechwytywanie ekranu, przejdź do ustawień – zabezpieczenia i prywatność...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, rozumiem</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Zezwól na dostęp do sieci lokalnej, aby znaleźć pobliskie wyświetlacze.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Moderator wkrótce Cię wpuści</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Wybierz, co udostępnić</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Cały ekran</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Okno (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Twój ekran będzie transmitowany na wyświetlacz główny.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Dostępne wyświetlacze</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Znalezione wyświetlacze w pobliżu: &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Znalezione wyświetlacze w pobliżu: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Wyświetlaj do %1 uczestników na wyświetlaczu głównym.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Tryb moderatora pozwala zatwierdzać to, co jest wyświetlane na wyświetlaczu głównym.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Zaktualizuj wyświetlacz główny, aby korzystać z trybu moderatora.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Zaktualizuj wyświetlacz główny, aby moderować tę sesję.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Ten wyświetlacz nie obsługuje jeszcze nieograniczonej liczby połączeń.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Oczekiwanie na zatwierdzenie</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Połącz się z sesją, aby udostępnić swój ekran.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Steruj swoją sesją</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Zapraszaj uczestników do udostępniania i przejmij kontrolę nad swoją sesją</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>np. Jan Kowalski</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Zaloguj się jako nauczyciel</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Wprowadź identyfikator widoczny na wyświetlaczu głównym</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Wprowadź imię – może być dowolne</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Nikt teraz nie prezentuje</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Zaczekaj chwilę lub zaprezentuj jako pierwszy...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Zaproś uczestnika</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Trwa prezentowanie ekranu...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(Ty)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Widok siatki jest włączony</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Automatycznie wykryj ustawienia</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Użyj skryptu automatycznej konfiguracji</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Skonfiguruj serwer proxy ręcznie</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>Adres URL skryptu</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Jeśli serwer proxy wymaga hasła:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Niekompletne parametry serwera proxy</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Podczas ręcznej konfiguracji serwera proxy pola „Adres hosta” i „Port” są wymagane. Wprowadź dane serwera proxy i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Podczas ręcznej konfiguracji serwera proxy upewnij się, że wprowadzono nazwę użytkownika i hasło. Sprawdź dane i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Serwer proxy został pomyślnie skonfigurowany.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Czy chcesz ją teraz pobrać?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>To powinno zająć tylko chwilę...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Pobieranie aktualizacji...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Ta aktualizacja jest wymagana: z klienta nie można korzystać, dopóki nie zostanie zainstalowana.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Aktualizacja została pobrana i zweryfikowana.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Zainstaluj aktualizację</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Nie można pobrać aktualizacji</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Dostępna jest aktualizacja klienta solitra %1. Odwiedź stronę %2, aby pobrać najnowszą wersję.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Ktoś inny obecnie prezentuje. Kliknij „Zostań prezenterem”, jeśli chcesz przejąć kontrolę i udostępnić swój ekran na wyświetlaczu głównym w sali.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Zostań prezenterem</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Zamknij widok siatki</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Dodano do siatki</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Uwaga: gdy zaprosisz kogoś do udostępniania, wszystko, co jest aktywne na wyświetlaczu głównym, zostanie zakończone.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Zaproś uczestnika do udostępnienia ekranu.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Potwierdź połączenie</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Aby sterować tą sesją, musisz potwierdzić połączenie na wyświetlaczu głównym.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Ustaw się jako moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Aby sterować tą sesją, ustaw się jako moderator na wyświetlaczu głównym.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Tak, usuń</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Zamknięcie widoku siatki zatrzyma udostępnianie ekranu przez wszystkich uczestników. Czy na pewno chcesz zamknąć ten widok i wrócić do ekranu startowego na wyświetlaczu głównym? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Tak, zamknij</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Zatrzymaj zdalne sterowanie</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Zakończ sterowanie</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Dodaj</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Wielu uczestników może jednocześnie udostępniać swoje ekrany.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Udostępnianie ekranu…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Udostępniasz swój ekran w widoku siatki.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Wstrzymaj udostępnianie</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Wznów udostępnianie</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Zatrzymaj udostępnianie</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Udostępnianie ekranu wstrzymane…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Twój ekran jest ukryty w widoku siatki i nie jest widoczny na wyświetlaczu głównym.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Ustaw domyślną jakość strumieniowania:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Zapamiętaj mój wybór i ustaw jako domyślny</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Udostępnianie ekranu...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Po zatwierdzeniu Twój ekran pojawi się na wyświetlaczu głównym</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Odmówiono udostępnienia ekranu</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderator nie zatwierdził udostępnienia Twojego ekranu</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Wyświetlacze główne</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sesja jest pełna</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Wystąpił problem</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Usunięto z sesji</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Usunięto Cię z sesji.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Napotkano problem</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Tożsamość wyświetlacza głównego uległa zmianie</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Wyświetlacz główny pod adresem %1 przedstawia się inaczej niż podczas ostatniego połączenia tego komputera. Dzieje się tak, gdy wyświetlacz został wymieniony lub zainstalowany ponownie, ale może to również oznaczać, że inne urządzenie się pod niego podszywa.

Nowa tożsamość: %2

Ufaj nowej tożsamości tylko wtedy, gdy wiesz, dlaczego się zmieniła.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Ufaj nowej tożsamości</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Znane wyświetlacze główne</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Nie zapamiętano jeszcze żadnego wyświetlacza głównego.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Zapomnij</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Ustawienia zostały zresetowane</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Nie można odczytać pliku ustawień, dlatego przywrócono ustawienia domyślne. Uszkodzony plik zachowano jako %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Wymagany jest dostęp do sieci lokalnej</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Oczekiwanie na zaproszenie…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Udostępnij dźwięk</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Uruchamianie zdalnego sterowania</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Sterowanie ekranem</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Zdalne sterowanie zatrzymane</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Zdalne sterowanie zostało zatrzymane na wyświetlaczu głównym. Nie możesz już zdalnie sterować ekranem.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Zdalne sterowanie zakończone</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Nieoczekiwany problem zakończył zdalne sterowanie wyświetlaczem głównym.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problem ze zdalnym sterowaniem</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Wystąpił problem z pobraniem obrazu wyświetlacza głównego na potrzeby zdalnego sterowania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Transmisja na wyświetlacz główny</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Wyświetl transmisję</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Dołącz do sesji</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Włącz tryb moderatora</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Nie udało się połączyć</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Nieograniczona liczba połączeń nie jest jeszcze obsługiwana</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Wybierz swój region</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Wybierz swój region, aby połączyć się z właściwym serwerem.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Stany Zjednoczone i reszta świata</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Tylko Europa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Nie można się zalogować</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Wystąpił problem podczas logowania do Twojego konta. Skontaktuj się z administratorem IT, aby uzyskać pomoc.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Logowanie wymaga portu %1 na tym komputerze, którego używa inny program. Zamknij ten program i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Łączenie jako:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Podgląd udostępnianej zawartości będzie wkrótce dostępny</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Uwaga: gdy zaprosisz kogoś do udostępniania, wszystko, co jest aktywne na wyświetlaczu głównym, zostanie zakończone</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Wystąpił problem</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Coś poszło nie tak. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>Urządzenie %1 nie jest już dostępne. Teraz używane jest %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>Urządzenie %1 nie jest już dostępne.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID spotkania: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Prezentowanie wideo...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>To wideo jest obecnie wyświetlane na głównym ekranie w sali</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Prezentowanie linku internetowego...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Ten link internetowy jest obecnie wyświetlany na głównym ekranie w sali</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Gotowe do odtworzenia</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Odtwarzanie...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Czy na pewno chcesz wyczyścić wszystkie adnotacje?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Tej operacji nie można cofnąć, adnotacje wszystkich uczestników zostaną usunięte</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Udostępniaj pliki i linki internetowe innym uczestnikom</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Jeszcze nic nie udostępniono</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Bądź pierwszą osobą, która prześle plik lub udostępni link...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Jeszcze nie udostępniono żadnych filmów</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Prześlij plik wideo ze swojego komputera...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Jeszcze nie udostępniono żadnych linków</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Udostępnij link internetowy...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Jeszcze nie udostępniono żadnych innych plików</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Bądź pierwszą osobą, która udostępni dokument, PDF, obraz itp...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Pamiętaj, że wszystkie udostępnione elementy zostaną usunięte po zakończeniu sesji.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Udostępnij plik ze swojego komputera</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Udostępnij link internetowy lub wideo z sieci</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Przesyłanie wideo...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Przesyłanie pliku...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Błąd przesyłania!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Przesyłanie nie powiodło się. Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Przesyłanie anulowane!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Przesyłanie anulowane. Spróbuj ponownie</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Trwa przesyłanie pliku...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Czy na pewno chcesz usunąć to wideo z udostępnionych elementów?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Tej operacji nie można cofnąć, a element zostanie usunięty z udostępnionych elementów wszystkich połączonych uczestników.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Czy na pewno chcesz usunąć ten link internetowy z udostępnionych elementów?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Czy na pewno chcesz usunąć ten plik z udostępnionych elementów?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Plik zip</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Plik obrazu</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Plik audio</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Plik zwykłego tekstu</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Plik PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Nie można udostępnić tego pliku</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Plików tego typu nie można udostępniać. Wybierz wideo, obraz, plik audio, dokument, PDF lub plik zip.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Ten plik jest pusty lub zbyt duży, aby go udostępnić. Wybierz inny plik.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Nie można znaleźć lub otworzyć tego pliku. Wybierz inny plik.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Udostępnij link internetowy</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Adres URL witryny</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>To nie wygląda na prawidłowy link internetowy. Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Dodaj link</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>W tej chwili nie można dodać Twojego pliku</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Do sesji jest przesyłany inny plik. Poczekaj na zakończenie przesyłania i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Adnotacje wyłączone</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Tryb moderatora jest włączony. Adnotacje może dodawać tylko bieżący prezenter oraz ekran główny.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Prezentowanie wyłączone</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Tryb moderatora jest włączony. Udostępnione elementy można prezentować tylko z ekranu głównego.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Widok siatki jest aktywny, więc prezentowanie tego elementu jest wyłączone. Aby zaprezentować ten element, najpierw zamknij widok siatki.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Ustawienia serwera proxy nie są używane</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Nie można użyć zapisanych ustawień serwera proxy: %1. Dopóki nie zaczną działać, aplikacja łączy się bez serwera proxy. Ustawienia zostają zachowane; są ponownie wypróbowywane po zmianie sieci i można je sprawdzić w sekcji Ustawienia.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>są niekompletne</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>nie można pobrać skryptu automatycznej konfiguracji</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>nie można uruchomić skryptu automatycznej konfiguracji (zawiera błędy albo działał zbyt długo lub zużył zbyt dużo pamięci)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>nie można połączyć się z serwerem proxy</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>serwer proxy wymaga nazwy użytkownika i hasła</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>serwer proxy nie zaakceptował nazwy użytkownika i hasła</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Skrypt automatycznej konfiguracji jest większy niż 4 MiB, więc nie został użyty.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>skrypt automatycznej konfiguracji jest większy niż 4 MiB</translation>
    </message>
</context>
</TS>
