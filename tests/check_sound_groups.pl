#!/usr/bin/env perl
# check_sound_groups.pl CLIPS: every sound group that the sources name has a clip in the folder CLIPS.
# A misspelt group would only be silent. A name counts when it is in the first argument of a function that plays a
# group, or is given to a variable called "sound" or "...Sound".
use strict;
use warnings;
use File::Basename;
use File::Find;

my %exists = map { basename($_) =~ s/(_[^_]*)?\.\w+$//r => 1 } glob("'$ARGV[0]'/*");
my %sources;
find(sub { local (@ARGV, $/) = $_; $sources{$File::Find::name} = <> if -f && /\.(cpp|h)$/ }, dirname(__FILE__) . "/../src");

# A function plays a group when it hands its first parameter, a string, to one that does.
my %players = (PlayRandomSound => 1, PlayAtCamera => 1);
my $string = qr/(?:const )?(?:std::string(?:_view|&)?|char\*)/;
for (my $known = 0; $known != keys %players;) {
    $known = keys %players;
    my $player = join "|", keys %players;
    for (values %sources) {
        while (/(\w+)(?: = \[[^\]]*\])?\($string (\w+)(?=([^;]*?\{.*?\n *\};?\n))/gs) {
            my ($function, $parameter, $body) = ($1, $2, $3);
            $players{$function} = 1 if $body =~ /\b(?:$player|sound)\(\s*(?:std::move\()?$parameter\b/;
        }
    }
}

my $player = join "|", keys %players;
my (%named, $isMissing);
for my $file (sort keys %sources) {
    for my $place ($sources{$file} =~ /(?:\b(?:$player)\(|\b(?:sound|\w+Sound) = )([^,;]*)/g) {
        for my $group ($place =~ /"([^"]+)"/g) {
            $named{$group} = 1;
            next if $exists{$group};
            print "$file: there is no sound group \"$group\"\n";
            $isMissing = 1;
        }
    }
}
print join(" ", sort keys %named), "\n";
die "The sources name no sound at all, so this check no longer finds them\n" unless %named;
exit($isMissing ? 1 : 0);
